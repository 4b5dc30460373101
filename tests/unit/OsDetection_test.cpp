#include <gtest/gtest.h>

#include "resources/Messages.h"
#include "resources/resource.h"
#include "actions/ProgramCommands.h"
#include "catalog/InstallDoc.h"
#include "catalog/OsDetection.h"
#include "framework/MessageBox.h"

namespace {

struct DetectCase {
    const char* name;
    bool kernelFound;
    bool hasVersionEx;
    bool versionSucceeds;
    DWORD platformId;
    const char* productType;  // null: the value cannot be read
    bool detected;
    int emulated;
    int underlying;
    uint32_t currentOs;
};

OsProbe ProbeFor(const DetectCase& c)
{
    OsProbe probe;
    probe.kernelFound = c.kernelFound;
    if (c.hasVersionEx)
        probe.getVersionEx = [c](OSVERSIONINFOA& info) {
            EXPECT_EQ(info.dwOSVersionInfoSize, 148u);
            info.dwPlatformId = c.platformId;
            return c.versionSucceeds;
        };
    probe.readProductType = [c](int& platformClass) {
        return c.productType && ProductTypeClass(c.productType, platformClass);
    };
    return probe;
}

class OsDetect : public testing::TestWithParam<DetectCase> {};

TEST_P(OsDetect, ClassifiesTheSystem)
{
    const DetectCase& c = GetParam();
    OsDescription os;
    bool detected = DetectOs(ProbeFor(c), os);
    EXPECT_EQ(detected, c.detected);
    if (detected) {
        EXPECT_EQ(os.Emulated, c.emulated);
        EXPECT_EQ(os.Underlying, c.underlying);
    }
    EXPECT_EQ(CurrentOsFlags(detected, os), c.currentOs);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, OsDetect,
    testing::Values(
        DetectCase{"Win32sOnWindows3x", true, true, true, 0, nullptr, true, 0, 3, 2},
        DetectCase{"Windows95HasNoProductType", true, true, true, 1, nullptr, true, 1, 1, 4},
        DetectCase{"NtWorkstation", true, true, true, 2, "WINNT", true, 2, 2, 8},
        DetectCase{"NtServer", true, true, true, 2, "SERVERNT", true, 6, 6, 8},
        DetectCase{"NtLanManServerInSmallLetters", true, true, true, 2, "lanmannt", true, 6, 6, 8},
        DetectCase{"NtWithUnreadableProductType", true, true, true, 2, nullptr, true, 2, 2, 8},
        DetectCase{"NtWithUnknownProductType", true, true, true, 2, "Enterprise", true, 2, 2, 8},
        DetectCase{"UnknownPlatformFails", true, true, true, 3, "WINNT", false, 0, 0, 2},
        DetectCase{"VersionCallFails", true, true, false, 2, "WINNT", false, 0, 0, 2},
        DetectCase{"NoKernelModule", false, true, true, 2, "WINNT", false, 0, 0, 2},
        DetectCase{"NoVersionFunctionButNtProductType", true, false, false, 0, "WINNT", true, 2, 2, 8},
        DetectCase{"NoVersionFunctionServer", true, false, false, 0, "SERVERNT", true, 6, 6, 8},
        DetectCase{"NoVersionFunctionNoProductType", true, false, false, 0, nullptr, false, 0, 0, 2}),
    [](const testing::TestParamInfo<DetectCase>& info) { return std::string(info.param.name); });

TEST(OsDetect, ClassesThatNoDetectionYields)
{
    EXPECT_EQ(CurrentOsFlags(true, {PlatformWfw, PlatformWfw}), 2u);
    EXPECT_EQ(CurrentOsFlags(true, {PlatformWin3x, PlatformDos}), 2u);
    EXPECT_EQ(CurrentOsFlags(true, {PlatformDos, PlatformDos}), 0u);
    // An NT system beneath clears the Windows 3.x flag of the emulated one.
    EXPECT_EQ(CurrentOsFlags(true, {PlatformWin3x, PlatformNtServer}), 8u);
}

TEST(OsDetect, WineIsWindowsNt)
{
    int productClass = -1;
    EXPECT_TRUE(ReadProductType(productClass));
    EXPECT_EQ(productClass, PlatformNtWorkstation);

    CatalogFault fault;
    CInstallDoc doc("C:", nullptr, fault);
    doc.ClassifyOs();
    EXPECT_EQ(doc.CurrentOs, 8u);
}

struct CompatibilityCase {
    const char* name;
    uint32_t osSupport;
    uint32_t currentOs;
    const char* targetSystem;
    int answer;        // the user's answer, if asked
    bool asked;
    unsigned text;     // message numbers shown
    unsigned caption;
    bool result;
};

class Compatibility : public testing::TestWithParam<CompatibilityCase> {
protected:
    void TearDown() override { SetMessageBoxAnswer(nullptr); }
};

TEST_P(Compatibility, WarnsOnlyWhenNoFlagIsShared)
{
    const HWND kOwner = reinterpret_cast<HWND>(0x1234);  // the warning's owner, passed on
    const CompatibilityCase& c = GetParam();
    CatalogFault fault;
    CInstallDoc doc("C:", nullptr, fault);
    doc.Programs.resize(2);
    doc.ProgramCount = 2;
    doc.Select(1);
    doc.Programs[1].OsSupport = c.osSupport;
    doc.Programs[1].TargetSystem = c.targetSystem;
    doc.CurrentOs = c.currentOs;

    int boxes = 0;
    std::string text, caption;
    SetMessageBoxAnswer([&](HWND owner, const std::string& t, const std::string& cap, UINT type) {
        ++boxes;
        text = t;
        caption = cap;
        EXPECT_EQ(owner, kOwner);
        EXPECT_EQ(type, static_cast<UINT>(MB_OKCANCEL));  // and no icon
        return c.answer;
    });

    auto ask = [&](const CompatibilityWarning& warning) { return AcceptsCompatibilityWarning(kOwner, warning); };
    EXPECT_EQ(doc.CheckCompatibility(ask), c.result);
    EXPECT_EQ(boxes, c.asked ? 1 : 0);
    if (c.asked) {
        EXPECT_EQ(text, LoadMessage(c.text));
        EXPECT_EQ(caption, LoadMessage(c.caption));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Compatibility,
    testing::Values(
        CompatibilityCase{"NtProgramUnderNt", OsWinNt, OsWinNt, "WIN32", 0, false, 0, 0, true},
        CompatibilityCase{"NtProgramUnder95", OsWinNt, OsWin95, "WIN32", IDOK, true, 417, 418, true},
        CompatibilityCase{"DosOnlyAlwaysAsks", OsDos, OsWinNt, "DOS", IDOK, true, 402, 403, true},
        CompatibilityCase{"DosInSmallLetters", OsDos, OsWinNt, "dos", IDCANCEL, true, 402, 403, false},
        CompatibilityCase{"OtherOnlyAlwaysAsks", OsOther, OsWin3x, "OS/2", IDOK, true, 417, 418, true},
        CompatibilityCase{"Win95ProgramGetsTheNtWarningEvenUnder3x", OsWin95, OsWin3x, "WIN95", IDCANCEL, true,
                          419, 420, false},
        CompatibilityCase{"NoKeywordAtAll", 0, OsWinNt, "", IDOK, true, 417, 418, true},
        CompatibilityCase{"ClosingTheBoxDeclines", 0, OsWinNt, "", IDCLOSE, true, 417, 418, false}),
    [](const testing::TestParamInfo<CompatibilityCase>& info) { return std::string(info.param.name); });

}  // namespace
