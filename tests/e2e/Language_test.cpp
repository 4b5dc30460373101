// The catalog's language field, read from the real program's boxes: the
// warning before a program not marked for the running system, and the
// report after a real copy to the hard disk.
#include <gtest/gtest.h>

#include "common/TempFolder.h"
#include "driver/ScreenCd.h"

namespace {

const char kTitle[] = "Language CD";
const char kName[] = "Dos Game";
const char kDestination[] = "C:\\VTLANG";

// Wine reports Windows NT: a program marked dosrun alone gets the DOS warning.
const char kRecord[] = "Dos Game,VTLANG,GAME.EXE,,A.TXT,,DOS,10,yes,,,dosrun,,,,,GAME.EXE\r\n";

constexpr int kRun = 1020;
constexpr int kCopy = 1001;

struct LanguageCase {
    const char* name;
    const char* field;  // after the count, with its comma
    const char* warningCaption;
    const char* warningText;
    const char* copied;
};

const LanguageCase kCases[] = {
    {"English", ",EN", "DOS Executable", "This program may experience problems under Windows, continue?",
     " Copy to hard disk "},
    {"French", ",FR", "Peut etre lance sous DOS", "Ce programme peut eprouver des problemes sous Windows, poursuivre?",
     "\nCopier sur le disque dur\n"},
    {"NoFieldIsSpanish", "", "Ejecutable bajo DOS", "Este programa puede tener problemas bajo Windows continuar?",
     "Copiar en el disco duro "},
};

class Language : public testing::TestWithParam<LanguageCase> {
protected:
    void SetUp() override
    {
        WriteScreenPictures(cd);
        cd.Write("INSTALL.DAT", std::string(kTitle) + ",CD1,1" + GetParam().field + "\r\n" + kRecord);
        cd.Write("CD1\\DATA\\A.TXT", "About\r\n");
        cd.Write("CD1\\PROGRAMS\\VTLANG\\GAME.EXE", "the game");
        CleanUp();
    }

    void TearDown() override
    {
        program.reset();
        CleanUp();
    }

    void CleanUp()
    {
        WritePrivateProfileStringA(kTitle, nullptr, nullptr, "VORNE.INI");
        RemoveTree(kDestination);
    }

    // Presses a button of a box that is up, and waits until the box has
    // gone and the program has gone on past it.
    void Answer(HWND box, const char* button)
    {
        ASSERT_NE(box, nullptr);
        ASSERT_NE(FindButton(box, button), nullptr) << button;
        PressButton(FindButton(box, button));
        ASSERT_TRUE(WaitUntil([&] { return !IsWindow(box); }));
        ASSERT_TRUE(WaitUntilHandled(s.list));
    }

    CdFixture cd;
    std::unique_ptr<ProgramDriver> program;
    Screens s;
};

TEST_P(Language, TheDosWarningAndTheCopyReportSpeakTheCatalogsLanguage)
{
    const LanguageCase& c = GetParam();
    program = std::make_unique<ProgramDriver>(cd.Root());
    s = FindScreens(*program);
    ASSERT_NE(s.list, nullptr);
    ASSERT_TRUE(OpenProgram(*program, s, 0));

    PressButton(ChildById(s.programView, kRun));
    HWND warning = program->WaitForDialogTitled(c.warningCaption);
    ASSERT_NE(warning, nullptr) << "no box titled " << c.warningCaption;
    ExpectMessageBox(warning, c.warningCaption, c.warningText, s.main);
    Answer(warning, "Cancel");

    PressButton(ChildById(s.programView, kCopy));
    HWND dialog = program->WaitForDialogTitled("Copy program to hard disk");
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(WindowText(GetDlgItem(dialog, 1014)), kDestination);
    Answer(dialog, "OK");
    HWND report = program->WaitForDialogTitled(c.copied);
    ASSERT_NE(report, nullptr) << "no box titled " << c.copied;
    ExpectMessageBox(report, c.copied, std::string(kName) + c.copied + kDestination, s.main);
    Answer(report, "OK");
    EXPECT_EQ(ReadFileAt(std::string(kDestination) + "\\GAME.EXE"), "the game");
}

INSTANTIATE_TEST_SUITE_P(Catalogs, Language, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<LanguageCase>& info) { return std::string(info.param.name); });

}  // namespace
