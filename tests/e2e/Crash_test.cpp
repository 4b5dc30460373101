#include <gtest/gtest.h>

#include <windows.h>

#include <tlhelp32.h>

#include <cstdio>
#include <map>
#include <ostream>

#include "common/TempFolder.h"
#include "driver/ScreenCd.h"
#include "driver/Shortcuts.h"
#include "resources/resource.h"

namespace {

const char kTitle[] = "Crash CD";
const char kName[] = "Z Crash";
const char kCatalog[] =
    "Crash CD,CD1,1\r\n"
    "Z Crash,VTCRASH,Z,,A.TXT,,WIN32,10,yes,,,,,,winntrun,,ZCRASH.EXE\r\n";
const char kSource[] = "CD1\\PROGRAMS\\VTCRASH\\";

const char kCopyDialog[] = "Copy program to hard disk";
const char kCopied[] = "Copiar en el disco duro ";
const char kReplaceCaption[] = "Replace Files";
const char kDeleteCaption[] = "Delete Game";
const char kDeletedCaption[] = " Borrar a partir del disco duro ";
const char kRecoveryCaption[] = "Interrupted Work";

// Enough files that the progress can be caught on its way: the top folder's,
// which the user has many of, and a chain of new folders the user has not.
constexpr int kTopFiles = 1600;
constexpr int kNewFiles = 40;
constexpr int kDeepFiles = 10;

std::string Numbered(const char* stem, int i)
{
    char name[32];
    std::snprintf(name, sizeof name, "%s%04d.DAT", stem, i);
    return name;
}

// The user has the CD's top folder's files but every third.
bool UserHas(int i) { return i % 3 != 0; }

std::string Registered()
{
    char value[256] = {};
    GetPrivateProfileStringA(kTitle, kName, "", value, sizeof value, "VORNE.INI");
    return value;
}

std::string WindowsFolder()
{
    char folder[MAX_PATH] = {};
    GetWindowsDirectoryA(folder, MAX_PATH);
    return folder;
}

// The journals in the Windows directory.
std::vector<std::string> Journals()
{
    std::vector<std::string> names;
    WIN32_FIND_DATAA found{};
    HANDLE search = FindFirstFileA((WindowsFolder() + "\\VORNE*.JNL").c_str(), &found);
    if (search == INVALID_HANDLE_VALUE)
        return names;
    do
        names.push_back(found.cFileName);
    while (FindNextFileA(search, &found));
    FindClose(search);
    return names;
}

// Everything below a folder: each file's contents, marked when read-only,
// and "<folder>" for each folder, by path below it.
using Tree = std::map<std::string, std::string>;
void ReadTree(const std::string& folder, const std::string& below, Tree& tree)
{
    for (const std::string& name : NamesIn(WithoutTrailingBackslash(folder + "\\" + below))) {
        std::string path = folder + "\\" + below + name;
        DWORD attributes = GetFileAttributesA(path.c_str());
        if (attributes & FILE_ATTRIBUTE_DIRECTORY) {
            tree[below + name] = "<folder>";
            ReadTree(folder, below + name + "\\", tree);
        } else {
            tree[below + name] = (attributes & FILE_ATTRIBUTE_READONLY ? "<read-only> " : "") + ReadFileAt(path);
        }
    }
}
Tree TreeOf(const std::string& folder)
{
    Tree tree;
    ReadTree(folder, std::string(), tree);
    return tree;
}

// The paths one tree has and the other has not, or has otherwise: a short
// list for a failure's message.
std::string Differences(const Tree& expected, const Tree& actual)
{
    std::string text;
    int shown = 0;
    auto note = [&](const std::string& line) {
        if (shown++ < 12)
            text += "\n  " + line;
    };
    for (const auto& entry : expected) {
        auto found = actual.find(entry.first);
        if (found == actual.end())
            note("missing " + entry.first);
        else if (found->second != entry.second)
            note("changed " + entry.first + ": " + found->second.substr(0, 40));
    }
    for (const auto& entry : actual)
        if (!expected.count(entry.first))
            note("left over " + entry.first);
    if (shown > 12)
        text += "\n  and " + std::to_string(shown - 12) + " more";
    return text;
}

// The files done and the whole, as a progress window's counts show them
// ("250 of 1650 files..."); false while it shows none.
bool ReadCounts(HWND progress, int& done, int& total)
{
    return std::sscanf(WindowText(GetDlgItem(progress, IDC_PROGRESS_COUNTS)).c_str(), "%d of %d", &done, &total) == 2 &&
           total > 0;
}

// A moment of the work, by the share of its files the counts show done.
struct Moment {
    int percent;
};
void PrintTo(const Moment& moment, std::ostream* out) { *out << moment.percent << "%"; }

class Crash : public testing::TestWithParam<Moment>, protected ProgramScreenRun {
protected:
    void SetUp() override
    {
        WriteScreenPictures(cd);
        cd.Write("INSTALL.DAT", kCatalog);
        cd.Write("CD1\\DATA\\A.TXT", "About\r\n");
        for (int i = 0; i < kTopFiles; ++i)
            cd.Write(kSource + Numbered("F", i), "from the CD " + std::to_string(i));
        for (int i = 0; i < kNewFiles; ++i)
            cd.Write(kSource + std::string("NEW\\") + Numbered("N", i), "new " + std::to_string(i));
        for (int i = 0; i < kDeepFiles; ++i)
            cd.Write(kSource + std::string("NEW\\DEEP\\") + Numbered("D", i), "deep " + std::to_string(i));
        CleanUp();
    }

    void TearDown() override
    {
        program.reset();
        // A journal a failed test left would be taken up by the next start
        // of any test.
        for (const std::string& name : Journals())
            DeleteFileA((WindowsFolder() + "\\" + name).c_str());
        CleanUp();
    }

    void CleanUp()
    {
        WritePrivateProfileStringA(kTitle, kName, nullptr, "VORNE.INI");
        RemoveStartMenuFolder(kTitle);
    }

    void Start() { Open(cd.Root(), 0); }

    // Presses Copy and answers the copy dialog with `destination`.
    void CopyTo(const std::string& destination) { CopyTo(*this, destination); }
    static void CopyTo(ProgramScreenRun& run, const std::string& destination)
    {
        PressButton(run.Button(IDC_COPY));
        HWND dialog = run.program->WaitForDialogTitled(kCopyDialog);
        ASSERT_NE(dialog, nullptr);
        std::wstring wide(destination.begin(), destination.end());
        SendMessageW(GetDlgItem(dialog, IDC_DESTINATION), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(wide.c_str()));
        run.Answer(dialog);
    }

    // Starts the program and copies the program to `folder`, whole.
    void StartWithACopyIn(const std::string& folder)
    {
        Start();
        CopyTo(folder);
        Answer(program->WaitForDialogTitled(kCopied));
        ASSERT_EQ(Registered(), folder);
    }

    // The progress window `caption` of the program, once it shows counts.
    HWND WaitForProgress(const std::string& caption)
    {
        std::wstring wide(caption.begin(), caption.end());
        HWND progress = nullptr;
        int done = 0, total = 0;
        WaitUntil([&] {
            progress = FindWindowW(L"#32770", wide.c_str());
            DWORD owner = 0;
            GetWindowThreadProcessId(progress, &owner);
            return progress && owner == program->ProcessId() && ReadCounts(progress, done, total);
        });
        return progress;
    }

    // Waits until the progress window `caption` shows at least `percent` of
    // its files done, then ends the program as a crash or a power cut
    // would. The journal it held stays behind.
    void KillAt(const std::string& caption, int percent)
    {
        // Polled more often than WaitUntil does: a delete goes through its
        // files in well under a second.
        auto watch = [](auto condition) {
            for (DWORD start = GetTickCount(); !condition(); Sleep(1))
                if (GetTickCount() - start > 60000)
                    return false;
            return true;
        };
        std::wstring wide(caption.begin(), caption.end());
        HWND progress = nullptr;
        ASSERT_TRUE(watch([&] {
            progress = FindWindowW(L"#32770", wide.c_str());
            DWORD owner = 0;
            GetWindowThreadProcessId(progress, &owner);
            return progress && owner == program->ProcessId();
        })) << "no progress window " << caption;
        int done = 0, total = 0;
        ASSERT_TRUE(watch([&] { return ReadCounts(progress, done, total) && done * 100 >= percent * total; }))
            << WindowText(GetDlgItem(progress, IDC_PROGRESS_COUNTS));
        Kill();
        EXPECT_LT(done, total) << "the work was over before the kill";
        EXPECT_EQ(Journals().size(), 1u) << "no journal of the work stayed behind";
    }

    void Kill()
    {
        HANDLE process = OpenProcess(PROCESS_TERMINATE | SYNCHRONIZE, FALSE, program->ProcessId());
        ASSERT_NE(process, nullptr);
        ASSERT_TRUE(TerminateProcess(process, 1));
        ASSERT_EQ(WaitForSingleObject(process, kPatienceMs), WAIT_OBJECT_0);
        CloseHandle(process);
        program.reset();
    }

    // Starts the program again on the same CD: the box about the work the
    // dead one left, owned by the main window and saying `text`, is
    // answered; the program screen is opened.
    void RestartExpecting(const std::string& text)
    {
        program = std::make_unique<ProgramDriver>(cd.Root());
        HWND box = program->WaitForDialogTitled(kRecoveryCaption);
        ASSERT_NE(box, nullptr) << "no " << kRecoveryCaption << " box";
        s = FindScreens(*program);
        ASSERT_NE(s.list, nullptr);
        ExpectMessageBox(box, kRecoveryCaption, text, s.main);
        size_t dialogs = 0;
        for (HWND window : program->TopLevelWindows())
            dialogs += IsDialogClass(window);
        EXPECT_EQ(dialogs, 1u);
        Answer(box);
        EXPECT_EQ(program->WaitForDialogTitled(kRecoveryCaption, 0), nullptr) << "a second box";
        ASSERT_TRUE(OpenProgram(*program, s, 0));
    }

    CdFixture cd;
};

std::string MomentName(const testing::TestParamInfo<Moment>& info)
{
    return "At" + std::to_string(info.param.percent) + "Percent";
}

// The user's folder that the copy goes to: their own files under many of
// the CD's names, files of their own, and one named as the copy names what
// it sets aside, which no journal names.
Tree WriteUsersFolder(const std::string& folder)
{
    for (int i = 0; i < kTopFiles; ++i)
        if (UserHas(i))
            WriteFileAt(folder + "\\" + Numbered("F", i), "the user's own file " + std::to_string(i) + ", longer");
    SetFileAttributesA((folder + "\\" + Numbered("F", 2)).c_str(), FILE_ATTRIBUTE_READONLY);
    WriteFileAt(folder + "\\NOTES.TXT", "the user's notes");
    WriteFileAt(folder + "\\SAVES\\SLOT1.SAV", "the user's saved game");
    WriteFileAt(folder + "\\" + Numbered("F", 1) + ".KEEP", "the user's own keep file");
    WriteFileAt(folder + "\\" + Numbered("F", 3) + ".KEEP", "kept by the user beside a CD-only name");
    return TreeOf(folder);
}

// The set-aside files a copy has left: the .KEEP files that were not there.
int SetAsideIn(const std::string& folder, const Tree& before)
{
    int count = 0;
    for (const auto& entry : TreeOf(folder))
        if (entry.first.find(".KEEP") != std::string::npos && !before.count(entry.first))
            ++count;
    return count;
}

TEST_P(Crash, ACopyKilledBeforeItIsRecordedIsTakenBackAtTheNextStart)
{
    TempFolder disk;
    std::string destination = disk.PathOf("GAMES");
    const Tree before = WriteUsersFolder(destination);
    ASSERT_EQ(before.at(Numbered("F", 2)).rfind("<read-only> ", 0), 0u);
    Start();
    CopyTo(destination);
    HWND question = program->WaitForDialogTitled(kReplaceCaption);
    ASSERT_NE(question, nullptr);
    PressButton(FindButton(question, "&Yes"));
    ASSERT_NO_FATAL_FAILURE(KillAt(std::string("Copying ") + kName, GetParam().percent));
    int setAside = SetAsideIn(destination, before);
    EXPECT_GT(setAside, 0) << "nothing was set aside before the kill";
    // The copy's Start-menu entry is one of its steps, made before its files.
    std::string entry = UsersProgramsFolder() + "\\" + kTitle + "\\" + kName + ".lnk";
    EXPECT_EQ(ReadShortcutFile(entry).path, destination + "\\Z.EXE");

    ASSERT_NO_FATAL_FAILURE(RestartExpecting(std::string("The copy of ") + kName + " from the CD " + kTitle + " to " +
                                             destination +
                                             " was interrupted before it was recorded. It was taken back: what it had "
                                             "copied was removed, and the files it had replaced (" +
                                             std::to_string(setAside) + ") are back as they were."));
    // The user's folder is as it was: each of their files byte for byte,
    // their own .KEEP files untouched, nothing of the copy.
    Tree after = TreeOf(destination);
    EXPECT_TRUE(after == before) << Differences(before, after);
    EXPECT_FALSE(FileExists(destination + "\\NEW"));
    EXPECT_FALSE(FileExists(destination + "\\" + Numbered("F", 0)));
    EXPECT_FALSE(FileExists(entry)) << "the entry was not taken back";
    EXPECT_FALSE(FileExists(UsersProgramsFolder() + "\\" + kTitle));
    EXPECT_EQ(Registered(), "");
    EXPECT_EQ(Journals(), std::vector<std::string>{});
    ExpectFaces("rcd", "cop");
}

TEST_P(Crash, ADeleteKilledMidwayIsFinishedAtTheNextStart)
{
    TempFolder disk;
    std::string folder = disk.PathOf("COPY");
    ASSERT_NO_FATAL_FAILURE(StartWithACopyIn(folder));
    // Since the copy the user has added files and saved over one of its own.
    WriteFileAt(folder + "\\NOTES.TXT", "the user's notes");
    WriteFileAt(folder + "\\NEW\\MINE.SAV", "the user's saved game");
    WriteFileAt(folder + "\\" + Numbered("F", 7), "saved over by the user");
    const Tree users = {{"NOTES.TXT", "the user's notes"},
                        {"NEW", "<folder>"},
                        {"NEW\\MINE.SAV", "the user's saved game"},
                        {Numbered("F", 7), "saved over by the user"}};

    PressButton(Button(IDC_COPY));
    // Pressed, not answered: the delete is under way before the program
    // would tell that it has gone on past the question.
    HWND question = program->WaitForDialogTitled(kDeleteCaption);
    ASSERT_NE(question, nullptr);
    PressButton(FindButton(question, "OK"));
    ASSERT_NO_FATAL_FAILURE(KillAt(std::string("Deleting ") + kName, GetParam().percent));
    ASSERT_EQ(Registered(), folder) << "the entry goes once the copy's files have";

    ASSERT_NO_FATAL_FAILURE(RestartExpecting(std::string("The delete of the copy of ") + kName + " from the CD " +
                                             kTitle + " in " + folder +
                                             " was interrupted. It was finished, and the copy is no longer recorded."));
    Tree after = TreeOf(folder);
    EXPECT_TRUE(after == users) << Differences(users, after);
    EXPECT_EQ(Registered(), "");
    EXPECT_EQ(Journals(), std::vector<std::string>{});
    ExpectFaces("rcd", "cop");
}

INSTANTIATE_TEST_SUITE_P(Moments, Crash, testing::Values(Moment{10}, Moment{50}, Moment{90}), MomentName);

// How many files the journal a start is working on says it has put back so
// far, and whether that start has ended its work on it.
int PutBackNoted(bool& ended)
{
    std::vector<std::string> journals = Journals();
    ended = false;
    if (journals.size() != 1)
        return 0;
    HANDLE file = CreateFileA((WindowsFolder() + "\\" + journals[0]).c_str(), GENERIC_READ,
                              FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING, 0, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return 0;
    std::string text(GetFileSize(file, nullptr), '\0');
    DWORD read = 0;
    ReadFile(file, &text[0], static_cast<DWORD>(text.size()), &read, nullptr);
    CloseHandle(file);
    text.resize(read);
    int count = 0;
    for (size_t at = text.find("\nPUTBACK\t"); at != std::string::npos; at = text.find("\nPUTBACK\t", at + 1))
        ++count;
    ended = text.find("\nRECOVERED\t") != std::string::npos;
    return count;
}

// A start that puts a killed copy back is itself killed midway, and the
// next one is killed while its box is up: the start after that still tells
// of the copy, and counts every file that all of them put back.
TEST_F(Crash, AStartKilledWhileItRecoversOrWhileItsBoxIsUpIsToldWhole)
{
    TempFolder disk;
    std::string destination = disk.PathOf("GAMES");
    const Tree before = WriteUsersFolder(destination);
    Start();
    CopyTo(destination);
    Answer(program->WaitForDialogTitled(kReplaceCaption), "Yes");
    ASSERT_NO_FATAL_FAILURE(KillAt(std::string("Copying ") + kName, 90));
    int setAside = SetAsideIn(destination, before);
    ASSERT_GT(setAside, 100);

    // Killed while it puts the files back.
    program = std::make_unique<ProgramDriver>(cd.Root());
    bool ended = false;
    int noted = 0;
    for (DWORD start = GetTickCount(); (noted = PutBackNoted(ended)) < 20 && !ended; Sleep(0))
        ASSERT_LT(GetTickCount() - start, 60000u) << "the start put nothing back";
    Kill();
    ASSERT_FALSE(ended) << "the start had put everything back before it could be stopped";
    ASSERT_LT(SetAsideIn(destination, before), setAside) << "nothing was put back before the kill";

    // Killed while its box is up.
    const std::string told = std::string("The copy of ") + kName + " from the CD " + kTitle + " to " + destination +
                             " was interrupted before it was recorded. It was taken back: what it had copied was "
                             "removed, and the files it had replaced (" +
                             std::to_string(setAside) + ") are back as they were.";
    program = std::make_unique<ProgramDriver>(cd.Root());
    HWND box = program->WaitForDialogTitled(kRecoveryCaption);
    ASSERT_NE(box, nullptr);
    EXPECT_NE(StaticTexts(box).back().find(told), std::string::npos) << StaticTexts(box).back();
    Kill();
    EXPECT_EQ(Journals().size(), 1u) << "the journal went before the box was seen";

    ASSERT_NO_FATAL_FAILURE(RestartExpecting(told));
    Tree after = TreeOf(destination);
    EXPECT_TRUE(after == before) << Differences(before, after);
    EXPECT_EQ(Registered(), "");
    EXPECT_EQ(Journals(), std::vector<std::string>{});
}

// The threads of a process, stopped or let go on, as a debugger would.
void HoldProcess(DWORD processId, bool hold)
{
    HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPTHREAD, 0);
    ASSERT_NE(snapshot, INVALID_HANDLE_VALUE);
    THREADENTRY32 entry{};
    entry.dwSize = sizeof entry;
    for (BOOL more = Thread32First(snapshot, &entry); more; more = Thread32Next(snapshot, &entry)) {
        if (entry.th32OwnerProcessID != processId)
            continue;
        HANDLE thread = OpenThread(THREAD_SUSPEND_RESUME, FALSE, entry.th32ThreadID);
        if (!thread)
            continue;
        if (hold)
            SuspendThread(thread);
        else
            ResumeThread(thread);
        CloseHandle(thread);
    }
    CloseHandle(snapshot);
}

// Two CDs' programs, each in a program of its own, copying into one folder
// at once: the second is refused while the first runs, before it writes
// anything, and the first copy ends whole.
TEST_F(Crash, TwoProgramsCopyingIntoOneFolderAtOnceTakeTurns)
{
    TempFolder disk;
    std::string destination = disk.PathOf("SHARED");
    CdFixture otherCd;
    WriteScreenPictures(otherCd);
    otherCd.Write("INSTALL.DAT", "Other CD,CD1,1\r\nTetra,TETRA,TETRA.EXE,,A.TXT,,WIN32,10,yes,,,,,,winntrun,,\r\n");
    otherCd.Write("CD1\\DATA\\A.TXT", "About\r\n");
    otherCd.Write("CD1\\PROGRAMS\\TETRA\\TETRA.EXE", "tetra");
    WritePrivateProfileStringA("Other CD", "Tetra", nullptr, "VORNE.INI");

    Start();
    CopyTo(destination);
    HWND progress = WaitForProgress(std::string("Copying ") + kName);
    ASSERT_NE(progress, nullptr);
    HoldProcess(program->ProcessId(), true);

    ProgramScreenRun other;
    other.Open(otherCd.Root(), 0);
    ASSERT_NE(other.program, nullptr);
    CopyTo(other, destination);
    HWND refused = other.program->WaitForDialogTitled(kCopied);
    ASSERT_NE(refused, nullptr);
    std::string text = StaticTexts(refused).empty() ? std::string() : StaticTexts(refused).back();
    EXPECT_NE(text.find("Another copy or delete is running in " + destination + ": the program " + kName +
                        " from the CD " + kTitle),
              std::string::npos)
        << text;
    other.Answer(refused);
    EXPECT_FALSE(FileExists(destination + "\\TETRA.EXE"));
    char value[64] = {};
    GetPrivateProfileStringA("Other CD", "Tetra", "", value, sizeof value, "VORNE.INI");
    EXPECT_STREQ(value, "");
    other.program.reset();

    HoldProcess(program->ProcessId(), false);
    Answer(program->WaitForDialogTitled(kCopied));
    EXPECT_EQ(Registered(), destination);
    Tree copied = TreeOf(destination);
    Tree expected = TreeOf(cd.PathOf(kSource));
    for (auto& entry : expected)
        if (entry.second.rfind("<read-only> ", 0) == 0)
            entry.second = entry.second.substr(12);
    EXPECT_TRUE(copied == expected) << Differences(expected, copied);
    WritePrivateProfileStringA("Other CD", "Tetra", nullptr, "VORNE.INI");
}

// A copy's file that another program holds open stays through a delete:
// the report names it with the system's reason, the entry stays, and a
// later Delete, once the file is free, takes the rest.
TEST_F(Crash, AFileHeldOpenThroughADeleteKeepsTheCopyRecorded)
{
    TempFolder disk;
    std::string folder = disk.PathOf("COPY");
    ASSERT_NO_FATAL_FAILURE(StartWithACopyIn(folder));
    std::string held = folder + "\\" + Numbered("F", 5);
    HANDLE file = CreateFileA(held.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(file, INVALID_HANDLE_VALUE);

    PressButton(Button(IDC_COPY));
    Answer(program->WaitForDialogTitled(kDeleteCaption));
    HWND report = program->WaitForDialogTitled(kDeletedCaption);
    ASSERT_NE(report, nullptr);
    std::string text = StaticTexts(report).back();
    EXPECT_NE(text.find(std::string(kName) + " was not deleted whole"), std::string::npos) << text;
    std::string reason = SystemReason(ERROR_SHARING_VIOLATION);
    if (!reason.empty() && reason.back() == '.')
        reason.pop_back();
    EXPECT_NE(text.find(held + ": " + reason), std::string::npos) << text;
    Answer(report);
    EXPECT_EQ(Registered(), folder);
    EXPECT_TRUE(FileExists(held));
    EXPECT_FALSE(FileExists(folder + "\\" + Numbered("F", 6)));
    ExpectFaces("rhd", "del");
    EXPECT_EQ(Journals(), std::vector<std::string>{});

    CloseHandle(file);
    PressButton(Button(IDC_COPY));
    Answer(program->WaitForDialogTitled(kDeleteCaption));
    Answer(program->WaitForDialogTitled(kDeletedCaption));
    EXPECT_EQ(Registered(), "");
    EXPECT_FALSE(FileExists(folder));
    ExpectFaces("rcd", "cop");
}

// Once the report is up the copy is recorded and its journal gone: a kill
// then leaves a whole copy, and the next start has nothing to finish.
TEST_F(Crash, ACopyKilledWhileItsReportIsUpStaysWholeAndRecorded)
{
    TempFolder disk;
    std::string destination = disk.PathOf("GAMES");
    Tree expected = WriteUsersFolder(destination);
    Start();
    CopyTo(destination);
    Answer(program->WaitForDialogTitled(kReplaceCaption), "Yes");
    ASSERT_NE(program->WaitForDialogTitled(kCopied), nullptr);
    Kill();

    program = std::make_unique<ProgramDriver>(cd.Root());
    s = FindScreens(*program);
    ASSERT_NE(s.list, nullptr);
    // The box would come before the first message is handled, and stay up.
    ASSERT_TRUE(OpenProgram(*program, s, 0));
    EXPECT_EQ(program->WaitForDialogTitled(kRecoveryCaption, 0), nullptr);
    EXPECT_TRUE(IsWindowEnabled(s.main)) << "a box is up";

    for (const auto& entry : TreeOf(cd.PathOf(kSource)))
        expected[entry.first] = entry.second;
    Tree after = TreeOf(destination);
    EXPECT_TRUE(after == expected) << Differences(expected, after);
    EXPECT_EQ(Registered(), destination);
    EXPECT_EQ(Journals(), std::vector<std::string>{});
    ExpectFaces("rhd", "del");
}

}  // namespace
