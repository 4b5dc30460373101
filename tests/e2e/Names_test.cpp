#include <gtest/gtest.h>

#include <oleacc.h>

#include "common/TempFolder.h"
#include "driver/ScreenCd.h"
#include "resources/resource.h"

// The picture buttons' names, read as a screen reader reads them.

namespace {

const char kTitle[] = "Names CD";
const char kName[] = "Name Game";
const char kDestination[] = "C:\\VTNAMES";
const char kRecord[] = "Name Game,VTNAMES,GAME.EXE,,A.TXT,,WIN32,10,yes,,,,,win95run,winntrun,,GAME.EXE\r\n";

// The name the accessibility interface gives a window, the way a screen
// reader asks for it; oleacc is looked up at run time, as not every
// system the tests run on has it. False when it gives no answer.
bool AccessibleName(HWND window, std::string& name)
{
    using FromWindow = HRESULT(WINAPI*)(HWND, DWORD, REFIID, void**);
    using FreeString = void(WINAPI*)(BSTR);
    static HMODULE oleacc = LoadLibraryA("oleacc.dll");
    static HMODULE oleaut = LoadLibraryA("oleaut32.dll");
    auto fromWindow = oleacc ? reinterpret_cast<FromWindow>(
                                     reinterpret_cast<void*>(GetProcAddress(oleacc, "AccessibleObjectFromWindow")))
                             : nullptr;
    auto freeString = oleaut ? reinterpret_cast<FreeString>(reinterpret_cast<void*>(GetProcAddress(oleaut, "SysFreeString"))) : nullptr;
    if (!fromWindow || !freeString)
        return false;
    // IID_IAccessible, written out so that the test links no oleacc library.
    const IID accessible = {0x618736e0, 0x3c3d, 0x11cf, {0x81, 0x0c, 0x00, 0xaa, 0x00, 0x38, 0x9b, 0x71}};
    IAccessible* object = nullptr;
    if (FAILED(fromWindow(window, static_cast<DWORD>(OBJID_CLIENT), accessible, reinterpret_cast<void**>(&object))) ||
        !object)
        return false;
    VARIANT self;
    VariantInit(&self);
    self.vt = VT_I4;
    self.lVal = CHILDID_SELF;
    BSTR text = nullptr;
    HRESULT read = object->get_accName(self, &text);
    object->Release();
    if (FAILED(read) || !text)
        return false;
    int bytes = WideCharToMultiByte(CP_ACP, 0, text, -1, nullptr, 0, nullptr, nullptr);
    name.assign(bytes > 0 ? static_cast<size_t>(bytes - 1) : 0, '\0');
    if (bytes > 1)
        WideCharToMultiByte(CP_ACP, 0, text, -1, &name[0], bytes, nullptr, nullptr);
    freeString(text);
    return true;
}

// What a screen reader says for a button: the accessible name, or where
// the accessibility interface does not answer, the window text it is made of.
std::string SpokenName(HWND button)
{
    std::string name;
    if (AccessibleName(button, name))
        return name;
    return WindowText(button);
}

struct NamesCase {
    const char* language;
    const char* field;  // after the count, with its comma
    const char* exit;
    const char* runCd;
    const char* copy;
    const char* install;
    const char* webPage;
    const char* manual;
    const char* back;
};

const NamesCase kCases[] = {
    {"English", ",EN", "Exit", "Run from CD", "Copy", "Install", "Web page", "Manual", "Back"},
    {"French", ",FR", "Quitter", "Ex\xe9" "cuter depuis le CD", "Copier", "Installer", "Page Web", "Manuel", "Retour"},
    {"Spanish", ",ES", "Salir", "Ejecutar desde el CD", "Copiar", "Instalar", "P\xe1gina web", "Manual", "Volver"},
};

class Names : public testing::TestWithParam<NamesCase>, protected ProgramScreenRun {
protected:
    void SetUp() override
    {
        WriteScreenPictures(cd);
        cd.Write("INSTALL.DAT", std::string(kTitle) + ",CD1,1" + GetParam().field + "\r\n" + kRecord);
        cd.Write("CD1\\DATA\\A.TXT", "About\r\n");
        cd.Write("CD1\\PROGRAMS\\VTNAMES\\GAME.EXE", "the game");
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

    void ExpectNames(HWND view, const std::vector<std::pair<int, const char*>>& names)
    {
        for (const auto& [id, name] : names) {
            SCOPED_TRACE(id);
            HWND button = ChildById(view, id);
            ASSERT_NE(button, nullptr);
            EXPECT_EQ(SpokenName(button), name);
        }
    }

    CdFixture cd;
};

TEST_P(Names, EveryPictureButtonSaysItsActionInTheCatalogsLanguage)
{
    const NamesCase& c = GetParam();
    Open(cd.Root(), 0);
    ExpectNames(s.programView, {{IDC_RUN, c.runCd},
                                {IDC_COPY, c.copy},
                                {IDC_INSTALL, c.install},
                                {IDC_SETUP, c.webPage},
                                {IDC_MANUAL, c.manual},
                                {IDC_BACK, c.back}});
    ASSERT_TRUE(GoBack(s));
    // The banner, never enabled, says the CD it shows.
    ExpectNames(s.catalogView, {{IDC_EXIT, c.exit}, {IDC_INS_PICTURE, kTitle}});
}

INSTANTIATE_TEST_SUITE_P(Catalogs, Names, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<NamesCase>& info) { return std::string(info.param.language); });

// A copy and a delete change what Run and Copy do, and so their names.
class NamesAfterCopies : public Names {};

TEST_P(NamesAfterCopies, RunAndCopyAreRenamedByACopyAndADelete)
{
    const NamesCase& c = GetParam();
    Open(cd.Root(), 0);
    // The English message block: the copy's report, the delete's question and report.
    PressButton(Button(IDC_COPY));
    Answer(program->WaitForDialogTitled("Copy program to hard disk"));
    Answer(program->WaitForDialogTitled(" Copy to hard disk "));
    ExpectFaces("rhd", "del");
    ExpectNames(s.programView, {{IDC_RUN, "Run from hard disk"}, {IDC_COPY, "Delete"}});

    PressButton(Button(IDC_COPY));
    Answer(program->WaitForDialogTitled("Delete Game"));
    Answer(program->WaitForDialogTitled("Delete from hard disk "));
    ExpectFaces("rcd", "cop");
    ExpectNames(s.programView, {{IDC_RUN, c.runCd}, {IDC_COPY, c.copy}});
    EXPECT_FALSE(FileExists(kDestination)) << kName;
}

INSTANTIATE_TEST_SUITE_P(Catalogs, NamesAfterCopies, testing::Values(kCases[0]),
                         [](const testing::TestParamInfo<NamesCase>& info) { return std::string(info.param.language); });

}  // namespace
