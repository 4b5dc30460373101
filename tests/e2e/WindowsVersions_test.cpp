#include <gtest/gtest.h>

#include "common/RegistryValue.h"
#include "driver/Probe.h"
#include "driver/ScreenCd.h"
#include "resources/resource.h"

namespace {

// Rows in list order: a DOS program, a Windows 95 program marked for that
// system alone, and one marked for every system.
const char kCatalog[] =
    "Versions CD,CD1,3\r\n"
    "A Dos,ALPHA,ALPHA.EXE,,A.TXT,,DOS,1,no,,,dosrun,,,,,ALPHA.EXE\r\n"
    "B Windows 95,ALPHA,ALPHA.EXE,,A.TXT,,WIN95,1,no,,,,,win95run,,,ALPHA.EXE\r\n"
    "C Everywhere,ALPHA,ALPHA.EXE,,A.TXT,,WIN32,1,no,,,dosrun,win3xrun,win95run,winntrun,otherrun,ALPHA.EXE\r\n";
const char* const kNames[] = {"A Dos", "B Windows 95", "C Everywhere"};

// The warning Run shows first; a null caption: the program starts unasked.
struct Warning {
    const char* caption;
    const char* text;
};
const Warning kNone{nullptr, nullptr};
const Warning kDos{"Ejecutable bajo DOS", "Este programa puede tener problemas bajo Windows continuar?"};
const Warning kWin95Only{"Windows 95-ONLY executable", "This application may not run properly under Windows NT."};

struct VersionCase {
    const char* version;  // what Wine reports to install.exe
    bool windows9x;       // no product type in the registry, as on Windows 9x
    Warning warnings[3];  // per row
};

class WindowsVersions : public testing::TestWithParam<VersionCase> {};

TEST_P(WindowsVersions, RunWarnsAsTheReportedSystemRequires)
{
    const VersionCase& c = GetParam();
    // For install.exe alone, so nothing else in the prefix sees another system.
    RegistryValue version(HKEY_CURRENT_USER, "Software\\Wine\\AppDefaults\\install.exe", "Version");
    ASSERT_TRUE(version.Set(c.version));
    // Wine keeps ProductType=WinNT under every version, which the program
    // takes for an NT system; the guard puts it back.
    RegistryValue productType(HKEY_LOCAL_MACHINE, "SYSTEM\\CurrentControlSet\\Control\\ProductOptions", "ProductType");
    if (c.windows9x) {
        ASSERT_TRUE(productType.Delete());
    }

    CdFixture cd;
    WriteScreenPictures(cd);
    cd.Write("INSTALL.DAT", kCatalog);
    cd.Write("CD1\\DATA\\A.TXT", "About\r\n");
    std::string probe = cd.PathOf("CD1\\PROGRAMS\\ALPHA\\ALPHA.EXE");
    cd.Write("CD1\\PROGRAMS\\ALPHA\\ALPHA.EXE", "");
    ASSERT_TRUE(CopyFileA(ProbeProgramPath().c_str(), probe.c_str(), FALSE));
    ProbeLog log(cd.Root());

    ProgramDriver program(cd.Root());
    Screens s = FindScreens(program);
    ASSERT_NE(s.list, nullptr);
    ExpectEventually([&] {
        EXPECT_EQ(WindowText(s.main), "Versions CD");
        EXPECT_EQ(ListBoxItems(s.list), std::vector<std::string>(std::begin(kNames), std::end(kNames)));
    });

    for (int row = 0; row < 3; ++row) {
        SCOPED_TRACE(kNames[row]);
        const Warning& warning = c.warnings[row];
        ASSERT_TRUE(row == 0 ? OpenProgram(program, s, row) : GoBack(s) && OpenProgram(program, s, row));
        size_t runs = log.Runs().size();
        PressButton(ChildById(s.programView, IDC_RUN));
        if (warning.caption) {
            HWND box = program.WaitForDialog();
            ExpectMessageBox(box, warning.caption, warning.text, s.main);
            HWND ok = FindButton(box, "OK");
            ASSERT_NE(ok, nullptr);
            EXPECT_NE(FindButton(box, "Cancel"), nullptr);
            PressButton(ok);
        }
        ASSERT_TRUE(log.WaitForRuns(runs + 1)) << "the program did not start";
        EXPECT_EQ(log.Runs().back().exe, probe);
        // The box comes before the start: once the program has gone on past
        // the start, any other question would be up.
        ASSERT_TRUE(WaitUntilHandled(s.list));
        EXPECT_EQ(program.TopLevelWindows().size(), 1u) << "something else was asked";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Wine, WindowsVersions,
    testing::Values(VersionCase{"win95", true, {kDos, kNone, kNone}},
                    VersionCase{"win98", true, {kDos, kNone, kNone}},
                    VersionCase{"nt40", false, {kDos, kWin95Only, kNone}},
                    VersionCase{"winxp", false, {kDos, kWin95Only, kNone}},
                    VersionCase{"win7", false, {kDos, kWin95Only, kNone}},
                    VersionCase{"win10", false, {kDos, kWin95Only, kNone}}),
    [](const testing::TestParamInfo<VersionCase>& info) { return std::string(info.param.version); });

}  // namespace
