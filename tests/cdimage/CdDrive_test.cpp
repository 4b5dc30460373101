// The sample CD as a real disc: its image, mounted read-only by
// cdrom_test.sh, which names the mount in TEST_CD_MOUNT, is drive D: of the
// type CD-ROM, and the program runs from there.
#include <gtest/gtest.h>

#include <cstdlib>
#include <tlhelp32.h>

#include "common/DriveMapping.h"
#include "common/RegistryValue.h"
#include "common/TempFolder.h"
#include "driver/Probe.h"
#include "driver/ScreenCd.h"
#include "resources/resource.h"

namespace {

const char kTitle[] = "Shareware Harbor Volume 3";
const char kProgram[] = "Budget Keeper";
const char kCopyFolder[] = "C:\\BUDGET";
const char* const kNames[] = {"Asteroid Miner", "Budget Keeper", "Chess Tutor",  "Disk Sweeper",
                              "Mahjong Garden", "Photo Album",   "Quick Notes", "Typing Coach"};
const char* const kProgramFiles[] = {"BUDGET.EXE", "BUDGET.RTF", "FILE_ID.DIZ", "HOMEPAGE.HTM"};

std::string Registered()
{
    char value[256] = {};
    GetPrivateProfileStringA(kTitle, kProgram, "", value, sizeof value, "VORNE.INI");
    return value;
}

bool ReadOnly(const std::string& path)
{
    DWORD attributes = GetFileAttributesA(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY);
}

// Whether a byte can be added to the file (made when `disposition` says so).
bool TakesAWrite(const std::string& path, DWORD disposition)
{
    HANDLE file = CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, disposition, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return false;
    SetFilePointer(file, 0, nullptr, FILE_END);
    DWORD written = 0;
    bool wrote = WriteFile(file, "x", 1, &written, nullptr) && written == 1;
    CloseHandle(file);
    return wrote;
}

// Whether a file opens for writing; nothing is written, so a delete still
// knows it as the copy's.
bool OpensForWriting(const std::string& path)
{
    HANDLE file = CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return false;
    CloseHandle(file);
    return true;
}

// The path each running process of that file name was started from.
std::vector<std::string> ImagesOfProcessesNamed(const std::string& fileName)
{
    using QueryImageName = BOOL(WINAPI*)(HANDLE, DWORD, LPSTR, PDWORD);
    auto query = reinterpret_cast<QueryImageName>(
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleA("kernel32"), "QueryFullProcessImageNameA")));
    std::vector<std::string> images;
    HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
    if (snapshot == INVALID_HANDLE_VALUE || !query)
        return images;
    PROCESSENTRY32 entry{};
    entry.dwSize = sizeof entry;
    for (BOOL more = Process32First(snapshot, &entry); more; more = Process32Next(snapshot, &entry)) {
        if (lstrcmpiA(entry.szExeFile, fileName.c_str()) != 0)
            continue;
        if (HANDLE process = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, entry.th32ProcessID)) {
            char path[MAX_PATH] = {};
            DWORD size = MAX_PATH;
            if (query(process, 0, path, &size))
                images.push_back(path);
            CloseHandle(process);
        }
    }
    CloseHandle(snapshot);
    return images;
}

class CdDrive : public testing::Test, protected ProgramScreenRun {
protected:
    void SetUp() override
    {
        const char* mount = std::getenv("TEST_CD_MOUNT");
        ASSERT_NE(mount, nullptr) << "TEST_CD_MOUNT names no mounted CD image: run this through cdrom_test.sh";
        mountPath = mount;
        CleanUp();
    }

    void TearDown() override
    {
        program.reset();
        EndProcessesNamed("BUDGET.EXE");
        CleanUp();
    }

    static void CleanUp()
    {
        WritePrivateProfileStringA(kTitle, kProgram, nullptr, "VORNE.INI");
        RemoveTree(kCopyFolder);
    }

    std::string mountPath;
};

TEST_F(CdDrive, TheProgramRunsFromTheDiscAndCopiesRunsAndDeletesAProgram)
{
    // A CD-ROM drive in Wine's registry (its 64-bit view, the one Wine reads)
    // and in its mount manager.
    RegistryValue driveType(HKEY_LOCAL_MACHINE, "Software\\Wine\\Drives", "d:", KEY_WOW64_64KEY);
    ASSERT_TRUE(driveType.Set("cdrom"));
    DriveMapping drive(mountPath, DRIVE_CDROM, 'D');
    ASSERT_EQ(drive.Root(), "D:\\") << "D: is taken";
    ASSERT_EQ(GetDriveTypeA("D:\\"), static_cast<UINT>(DRIVE_CDROM));
    ASSERT_TRUE(FileExists("D:\\install.exe"));
    // As on every CD: nothing on it can be written.
    EXPECT_TRUE(ReadOnly("D:\\SHARE\\PROGRAMS\\BUDGET\\BUDGET.EXE"));
    EXPECT_FALSE(TakesAWrite("D:\\SHARE\\PROGRAMS\\BUDGET\\BUDGET.RTF", OPEN_EXISTING));
    EXPECT_FALSE(TakesAWrite("D:\\NEW.TXT", CREATE_NEW));

    program = std::make_unique<ProgramDriver>("D:\\", SW_SHOWNORMAL, "D:\\install.exe");
    ASSERT_TRUE(program->Started());
    s = FindScreens(*program);
    ASSERT_NE(s.list, nullptr);
    ExpectEventually([&] {
        EXPECT_EQ(WindowText(s.main), kTitle);
        EXPECT_EQ(ListBoxItems(s.list), std::vector<std::string>(std::begin(kNames), std::end(kNames)));
    });

    // Copy, to C:\BUDGET.
    ASSERT_TRUE(OpenProgram(*program, s, 1));
    PressButton(Button(IDC_COPY));
    HWND dialog = program->WaitForDialogTitled("Copy program to hard disk");
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(WindowText(GetDlgItem(dialog, IDC_DESTINATION)), kCopyFolder);
    Answer(dialog);
    // The sample CD's catalog asks for English messages.
    HWND report = program->WaitForDialogTitled(" Copy to hard disk ");
    ExpectMessageBox(report, " Copy to hard disk ", std::string(kProgram) + " Copy to hard disk " + kCopyFolder, s.main);
    Answer(report);
    EXPECT_EQ(Registered(), kCopyFolder);
    for (const char* file : kProgramFiles) {
        SCOPED_TRACE(file);
        std::string copied = std::string(kCopyFolder) + "\\" + file;
        EXPECT_EQ(ReadFileAt(copied), ReadFileAt(std::string("D:\\SHARE\\PROGRAMS\\BUDGET\\") + file));
        EXPECT_FALSE(ReadOnly(copied));
        EXPECT_TRUE(OpensForWriting(copied));
    }

    // Run starts the copy.
    ASSERT_TRUE(IsWindowEnabled(Button(IDC_RUN)));
    PressButton(Button(IDC_RUN));
    ASSERT_TRUE(WaitUntil([] { return !ImagesOfProcessesNamed("BUDGET.EXE").empty(); })) << "nothing started";
    ASSERT_TRUE(WaitUntilHandled(s.list));
    EXPECT_EQ(ImagesOfProcessesNamed("BUDGET.EXE"), std::vector<std::string>{"C:\\BUDGET\\BUDGET.EXE"});
    EXPECT_EQ(program->TopLevelWindows().size(), 1u) << "Run asked something";
    EndProcessesNamed("BUDGET.EXE");

    // Delete removes it; the CD is in the drive, so it knows the copy's files.
    PressButton(Button(IDC_COPY));
    Answer(program->WaitForDialogTitled("Delete Game"));
    report = program->WaitForDialogTitled("Delete from hard disk ");
    ExpectMessageBox(report, "Delete from hard disk ", std::string(kProgram) + " Finished deleting", s.main);
    Answer(report);
    EXPECT_FALSE(FileExists(kCopyFolder));
    EXPECT_EQ(Registered(), "");

    program.reset();
}

}  // namespace
