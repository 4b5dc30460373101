// The catalog's language field, read from the real program's boxes: the
// warning before a program not marked for the running system, the report
// after a real copy to the hard disk, and the program's own texts on the
// way: Help Contents on a CD without help, a refused destination, the
// replace question, the progress counts and the box of a start that fails.
#include <gtest/gtest.h>

#include <cstring>

#include "common/TempFolder.h"
#include "driver/ScreenCd.h"
#include "driver/Shortcuts.h"
#include "resources/resource.h"

namespace {

const char kTitle[] = "Language CD";
const char kName[] = "Dos Game";
const char kDestination[] = "C:\\VTLANG";

// Wine reports Windows NT: a program marked dosrun alone gets the DOS warning.
const char kRecord[] = "Dos Game,VTLANG,GAME.EXE,,A.TXT,,DOS,10,yes,,,dosrun,,,,,GAME.EXE\r\n";

struct LanguageCase {
    const char* name;
    const char* field;  // after the count, with its comma
    const char* warningCaption;
    const char* warningText;
    const char* copied;
    // The program's own texts: English where the catalog names no language.
    const char* rootRefused;     // a piece of the box for C:\ as the destination
    const char* replaceCaption;
    const char* replaceLead;     // how the question starts, after the folder
    const char* copying;         // the progress window's caption, before the name
    const char* counts;          // between the two numbers of its counts
    const char* runFailedCaption;
    const char* startFailed;     // the failed start's text, after the file
    const char* helpCaption;     // Help Contents on a CD without help
    const char* noHelp;          // how its text starts
    const char* addToStartMenu;  // the copy dialog's check box
    const char* findCaption;     // the catalog's Find box, and its buttons
    const char* findNext;
    const char* findClose;
};

const LanguageCase kCases[] = {
    {"English", ",EN", "DOS Executable", "This program may experience problems under Windows, continue?",
     " Copy to hard disk ", "is the root of a drive", "Replace Files", " already holds files of the names",
     "Copying ", " of ", "Run", " could not be started: ", "Help", "This CD has no help. ",
     "&Add to the Start menu", "Find", "&Find Next", "Close"},
    {"French", ",FR", "Peut etre lance sous DOS", "Ce programme peut eprouver des problemes sous Windows, poursuivre?",
     "\nCopier sur le disque dur\n", "est la racine d'un lecteur", "Remplacer des fichiers",
     " contient d\xe9j\xe0 des fichiers portant les noms", "Copie de ", " fichiers sur ", "Ex\xe9" "cuter",
     " n'a pas pu \xeatre lanc\xe9 : ", "Aide", "Ce CD n'a pas d'aide. ",
     "&Ajouter au menu D\xE9marrer", "Rechercher", "Suivan&t", "Fermer"},
    {"Spanish", ",ES", "Ejecutable bajo DOS", "Este programa puede tener problemas bajo Windows continuar?",
     "Copiar en el disco duro ", "es la ra\xedz de una unidad", "Reemplazar archivos",
     " ya contiene archivos con los nombres", "Copiando ", " de ", "Ejecutar", "No se pudo iniciar ", "Ayuda",
     "Este CD no tiene ayuda. ", "&Agregar al men\xFA Inicio", "Buscar", "Buscar &siguiente", "Cerrar"},
    {"NoFieldIsSpanish", "", "Ejecutable bajo DOS", "Este programa puede tener problemas bajo Windows continuar?",
     "Copiar en el disco duro ", "is the root of a drive", "Replace Files", " already holds files of the names",
     "Copying ", " of ", "Run", " could not be started: ", "Help", "This CD has no help. ",
     "&Add to the Start menu", "Find", "&Find Next", "Close"},
};

// Enough files that the progress window stays up long enough to be read.
constexpr int kFiles = 1500;

class Language : public testing::TestWithParam<LanguageCase> {
protected:
    void SetUp() override
    {
        WriteScreenPictures(cd);
        cd.Write("INSTALL.DAT", std::string(kTitle) + ",CD1,1" + GetParam().field + "\r\n" + kRecord);
        cd.Write("CD1\\DATA\\A.TXT", "About\r\n");
        cd.Write("CD1\\PROGRAMS\\VTLANG\\GAME.EXE", "the game");
        for (int i = 0; i < kFiles; ++i)
            cd.Write("CD1\\PROGRAMS\\VTLANG\\DATA\\F" + std::to_string(i) + ".DAT", "data");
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
        RemoveStartMenuFolder(kTitle);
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

TEST_P(Language, TheMessagesAndTheProgramsOwnTextsSpeakTheCatalogsLanguage)
{
    const LanguageCase& c = GetParam();
    program = std::make_unique<ProgramDriver>(cd.Root());
    s = FindScreens(*program);
    ASSERT_NE(s.list, nullptr);

    PostMessageA(s.main, WM_COMMAND, ID_HELP_CONTENTS, 0);
    HWND noHelp = program->WaitForDialogTitled(c.helpCaption);
    ASSERT_NE(noHelp, nullptr) << "no box titled " << c.helpCaption;
    ASSERT_EQ(StaticTexts(noHelp).size(), 1u);
    EXPECT_EQ(StaticTexts(noHelp)[0].find(c.noHelp), 0u) << StaticTexts(noHelp)[0];
    Answer(noHelp, "OK");

    PostMessageA(s.main, WM_COMMAND, ID_EDIT_FIND, 0);
    HWND find = program->WaitForDialogTitled(c.findCaption);
    ASSERT_NE(find, nullptr) << "no box titled " << c.findCaption;
    EXPECT_NE(FindButton(find, c.findNext), nullptr) << c.findNext;
    Answer(find, c.findClose);

    ASSERT_TRUE(OpenProgram(*program, s, 0));

    PressButton(ChildById(s.programView, IDC_RUN));
    HWND warning = program->WaitForDialogTitled(c.warningCaption);
    ASSERT_NE(warning, nullptr) << "no box titled " << c.warningCaption;
    ExpectMessageBox(warning, c.warningCaption, c.warningText, s.main);
    Answer(warning, "Cancel");

    // A refused destination, in the program's own words.
    PressButton(ChildById(s.programView, IDC_COPY));
    HWND dialog = program->WaitForDialogTitled("Copy program to hard disk");
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(WindowText(GetDlgItem(dialog, IDC_DESTINATION)), kDestination);
    EXPECT_EQ(WindowText(GetDlgItem(dialog, IDC_ADD_TO_START_MENU)), c.addToStartMenu);
    SendMessageW(GetDlgItem(dialog, IDC_DESTINATION), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L"C:\\"));
    PressButton(GetDlgItem(dialog, IDOK));
    HWND refused = program->WaitForDialogTitled(c.copied);
    ASSERT_NE(refused, nullptr);
    ASSERT_EQ(StaticTexts(refused).size(), 1u);
    EXPECT_NE(StaticTexts(refused)[0].find(c.rootRefused), std::string::npos) << StaticTexts(refused)[0];
    PressButton(FindButton(refused, "OK"));
    ASSERT_TRUE(WaitUntil([&] { return !IsWindow(refused); }));
    SendMessageW(GetDlgItem(dialog, IDC_DESTINATION), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L"C:\\VTLANG"));

    // The question over the user's file, and the counts while it copies.
    WriteFileAt(std::string(kDestination) + "\\GAME.EXE", "the user's game");
    Answer(dialog, "OK");
    HWND question = program->WaitForDialogTitled(c.replaceCaption);
    ASSERT_NE(question, nullptr) << "no box titled " << c.replaceCaption;
    ASSERT_EQ(StaticTexts(question).size(), 1u);
    EXPECT_EQ(StaticTexts(question)[0].find(std::string(kDestination) + c.replaceLead), 0u) << StaticTexts(question)[0];
    PressButton(GetDlgItem(question, IDYES));
    HWND progress = program->WaitForDialogTitled(std::string(c.copying) + kName);
    ASSERT_NE(progress, nullptr) << "no progress window " << c.copying << kName;
    std::string counts;
    ASSERT_TRUE(WaitUntil([&] {
        counts = WindowText(GetDlgItem(progress, IDC_PROGRESS_COUNTS));
        return !counts.empty() || !IsWindow(progress);
    }));
    ASSERT_FALSE(counts.empty()) << "the copy was over before its counts could be read";
    std::string total = std::to_string(kFiles + 1);
    size_t between = counts.find(c.counts);
    ASSERT_NE(between, std::string::npos) << counts;
    EXPECT_EQ(counts.find_first_not_of("0123456789"), between) << counts;
    EXPECT_EQ(counts.compare(between + std::strlen(c.counts), total.size(), total), 0) << counts;
    HWND report = program->WaitForDialogTitled(c.copied);
    ASSERT_NE(report, nullptr) << "no box titled " << c.copied;
    ExpectMessageBox(report, c.copied, std::string(kName) + c.copied + kDestination, s.main);
    Answer(report, "OK");
    EXPECT_EQ(ReadFileAt(std::string(kDestination) + "\\GAME.EXE"), "the game");

    // Run from the hard disk: GAME.EXE is no program, so its start fails.
    PressButton(ChildById(s.programView, IDC_RUN));
    Answer(program->WaitForDialogTitled(c.warningCaption), "OK");
    HWND failed = program->WaitForDialogTitled(c.runFailedCaption);
    ASSERT_NE(failed, nullptr) << "no box titled " << c.runFailedCaption;
    ASSERT_EQ(StaticTexts(failed).size(), 1u);
    EXPECT_NE(StaticTexts(failed)[0].find(c.startFailed), std::string::npos) << StaticTexts(failed)[0];
    EXPECT_NE(StaticTexts(failed)[0].find("GAME.EXE"), std::string::npos) << StaticTexts(failed)[0];
    Answer(failed, "OK");
}

INSTANTIATE_TEST_SUITE_P(Catalogs, Language, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<LanguageCase>& info) { return std::string(info.param.name); });

}  // namespace
