#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "common/DriveMapping.h"
#include "common/TempFolder.h"
#include "driver/RealInput.h"
#include "driver/ScreenCd.h"
#include "resources/resource.h"

// A copy from a slow drive is cancelled by a user's click or Escape, at
// once or in the middle of a large file: the progress window hears it
// however busy the copy is, and the copy is taken back whole.

namespace {

const char kTitle[] = "Progress CD";
const char kCatalog[] = "Progress CD,CD1,1\r\n"
                        "A Slow,VTSLOW,PROGRAM.EXE,,A.TXT,,WIN32,1000000,yes,,,,,,winntrun,,PROGRAM.EXE\r\n";
const char kCopyDialog[] = "Copy program to hard disk";
const char kProgress[] = "Copying A Slow";
const char kCopied[] = "Copiar en el disco duro ";
const char kDestination[] = "C:\\VTSLOW";

class CopyProgress : public testing::Test, protected ProgramScreenRun {
protected:
    void SetUp() override
    {
        if (!RealInputAvailable())
            GTEST_SKIP() << "real input needs Wine and XTEST_INPUT";
        WriteScreenPictures(cd);
        cd.Write("INSTALL.DAT", kCatalog);
        cd.Write("CD1\\DATA\\A.TXT", "About\r\n");
        // The program's folder as a slow drive serves it: a large file
        // takes seconds, and the small ones are each a report to the window.
        // The large one comes last, so that a copy that heard a cancel only
        // between files would end without hearing it.
        const std::string source = "CD1\\SLOW\\";
        cd.Write(source + "PROGRAM.EXE", "the program");
        cd.Write(source + "ZZDATA.PAK", std::string(8u << 20, 'b'));
        for (int i = 0; i < 200; ++i)
            cd.Write(source + "LEVELS\\L" + std::to_string(i) + ".DAT", "a level");
        CreateDirectoryA(cd.PathOf("CD1\\PROGRAMS").c_str(), nullptr);
        CreateDirectoryA(cd.PathOf("CD1\\PROGRAMS\\VTSLOW").c_str(), nullptr);
        CleanUp();
        ASSERT_TRUE(StartTestTool("slow_folder.py", {"\"" + UnixPath(cd.PathOf(source)) + "\"",
                                                     "\"" + UnixPath(cd.PathOf("CD1\\PROGRAMS\\VTSLOW")) + "\"",
                                                     "\"" + UnixPath(Ready()) + "\""}));
        ASSERT_TRUE(WaitUntil([&] { return FileExists(Ready()); }));
        ASSERT_TRUE(FileExists(cd.PathOf("CD1\\PROGRAMS\\VTSLOW\\ZZDATA.PAK")));
    }

    void TearDown() override
    {
        program.reset();
        // The drive stops serving.
        DeleteFileA(Ready().c_str());
        EXPECT_TRUE(WaitUntil([&] { return !FileExists(cd.PathOf("CD1\\PROGRAMS\\VTSLOW\\ZZDATA.PAK")); }));
        CleanUp();
    }

    std::string Ready() const { return cd.PathOf("SLOW.READY"); }

    void CleanUp()
    {
        WritePrivateProfileStringA(kTitle, "A Slow", nullptr, "VORNE.INI");
        RemoveTree(kDestination);
    }

    // Starts the copy with the window in front and waits for its progress
    // window to show.
    HWND StartCopy()
    {
        Open(cd.Root(), 0);
        SetForegroundWindow(s.main);
        EXPECT_TRUE(WaitUntil([&] { return GetForegroundWindow() == s.main; }));
        PressButton(Button(IDC_COPY));
        HWND dialog = program->WaitForDialogTitled(kCopyDialog);
        if (!dialog)
            return nullptr;
        Answer(dialog);
        HWND progress = program->WaitForDialogTitled(kProgress);
        if (progress)
            WaitUntil([&] { return IsWindowVisible(progress) && GetForegroundWindow() == progress; });
        return progress;
    }

    // The copy says it was cancelled, and left nothing behind.
    void ExpectTakenBack()
    {
        HWND box = program->WaitForDialogTitled(kCopied);
        ASSERT_NE(box, nullptr);
        std::vector<std::string> texts = StaticTexts(box);
        ASSERT_EQ(texts.size(), 1u);
        EXPECT_NE(texts[0].find("The copy of A Slow was cancelled"), std::string::npos) << texts[0];
        Answer(box);
        EXPECT_FALSE(FileExists(kDestination));
        char value[256] = {};
        GetPrivateProfileStringA(kTitle, "A Slow", "", value, sizeof value, "VORNE.INI");
        EXPECT_STREQ(value, "");
        ExpectFaces("rcd", "cop");
    }

    // The texts of the program's windows, for a failure's message.
    std::string WindowsOf() const
    {
        std::string texts;
        for (HWND window : program->TopLevelWindows()) {
            texts += "[" + WindowText(window) + "]";
            for (const std::string& text : StaticTexts(window))
                texts += " " + text;
        }
        return texts;
    }

    CdFixture cd;
};

TEST_F(CopyProgress, AClickOnCancelAsTheWindowShowsCancelsTheCopy)
{
    HWND progress = StartCopy();
    ASSERT_NE(progress, nullptr);
    ASSERT_TRUE(SendRealInput({"click:" + WindowMiddle(GetDlgItem(progress, IDCANCEL))}));
    ExpectTakenBack();
}

TEST_F(CopyProgress, EscapeAsTheWindowShowsCancelsTheCopy)
{
    HWND progress = StartCopy();
    ASSERT_NE(progress, nullptr);
    ASSERT_TRUE(SendRealInput({"key:Escape"}));
    ExpectTakenBack();
}

// The file being copied is cut short and taken back with the rest.
TEST_F(CopyProgress, ACancelInTheMiddleOfALargeFileTakesItBack)
{
    HWND progress = StartCopy();
    ASSERT_NE(progress, nullptr);
    const std::string big = std::string(kDestination) + "\\ZZDATA.PAK";
    ASSERT_TRUE(WaitUntil([&] {
        WIN32_FILE_ATTRIBUTE_DATA data{};
        return GetFileAttributesExA(big.c_str(), GetFileExInfoStandard, &data) && data.nFileSizeLow >= (512u << 10);
    })) << WindowsOf();
    ASSERT_TRUE(SendRealInput({"click:" + WindowMiddle(GetDlgItem(progress, IDCANCEL))}));
    ExpectTakenBack();
}

// A slow copy says how long it has left, once its pace tells it: the large
// file at the drive's 1.3 MB/s takes about six seconds.
TEST_F(CopyProgress, ASlowCopySaysHowLongItHasLeft)
{
    HWND progress = StartCopy();
    ASSERT_NE(progress, nullptr);
    HWND timeLeft = GetDlgItem(progress, IDC_PROGRESS_TIME_LEFT);
    ASSERT_NE(timeLeft, nullptr);
    EXPECT_TRUE(IsWindowVisible(timeLeft));
    std::string text;
    ASSERT_TRUE(WaitUntil([&] { return !(text = WindowText(timeLeft)).empty(); })) << WindowsOf();
    const std::string before = "About ", after = " seconds left";
    ASSERT_GT(text.size(), before.size() + after.size()) << text;
    EXPECT_EQ(text.substr(0, before.size()), before) << text;
    EXPECT_EQ(text.substr(text.size() - after.size()), after) << text;
    int seconds = std::atoi(text.c_str() + before.size());
    EXPECT_GE(seconds, 1) << text;
    EXPECT_LE(seconds, 20) << text;
    ASSERT_TRUE(SendRealInput({"click:" + WindowMiddle(GetDlgItem(progress, IDCANCEL))}));
    ExpectTakenBack();
}

}  // namespace
