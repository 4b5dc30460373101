#include "actions/CommandLines.h"

#include <gtest/gtest.h>
#include <windows.h>
#include <shellapi.h>

#include <vector>

namespace {

TEST(CommandLines, ProgramFieldsBecomeAQuotedPathAndTheirArguments)
{
    struct {
        const char* folder;
        const char* field;
        const char* commandLine;
    } const cases[] = {
        {"D:\\GAMES\\PROGRAMS\\CHESS", "CHESS.EXE", "\"D:\\GAMES\\PROGRAMS\\CHESS\\CHESS.EXE\""},
        {"D:\\CD\\PROGRAMS\\MY GAMES", "GO.EXE", "\"D:\\CD\\PROGRAMS\\MY GAMES\\GO.EXE\""},
        {"C:\\Program Files\\Q", "Q.EXE /readonly WELCOME.TXT", "\"C:\\Program Files\\Q\\Q.EXE\" /readonly WELCOME.TXT"},
        {"D:\\X", "A.EXE  two  blanks ", "\"D:\\X\\A.EXE\"  two  blanks "},
        {"D:\\X", "A.EXE ", "\"D:\\X\\A.EXE\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.field);
        EXPECT_EQ(ProgramCommandLine(c.folder, c.field), c.commandLine);
    }
    EXPECT_EQ(SplitProgramField("Q.EXE /readonly WELCOME.TXT").file, "Q.EXE");
    EXPECT_EQ(SplitProgramField("Q.EXE /readonly WELCOME.TXT").arguments, "/readonly WELCOME.TXT");
}

TEST(CommandLines, FoldersBelowTheCollection)
{
    EXPECT_EQ(ProgramFolderPath("D:", "GAMES", "CHESS"), "D:\\GAMES\\PROGRAMS\\CHESS");
    EXPECT_EQ(InstallFolderPath("E:\\CDROM", "GAMES", "CHESS"), "E:\\CDROM\\GAMES\\INSTALL\\CHESS");
    EXPECT_EQ(WriteCommandLine("D:\\A B\\BUDGET.RTF"), "WRITE \"D:\\A B\\BUDGET.RTF\"");
}

// How the system splits a command line into arguments.
std::vector<std::string> SplitBySystem(const std::string& commandLine)
{
    std::wstring wide(commandLine.begin(), commandLine.end());
    int count = 0;
    LPWSTR* args = CommandLineToArgvW(wide.c_str(), &count);
    std::vector<std::string> result;
    for (int i = 0; i < count; ++i) {
        std::wstring arg = args[i];
        result.emplace_back(arg.begin(), arg.end());
    }
    LocalFree(args);
    return result;
}

TEST(CommandLines, AQuotedArgumentStaysOneArgumentWhateverItHolds)
{
    const char* const texts[] = {
        "SHARE\\PROGRAMS\\TYPING\\HOMEPAGE.HTM", "http://example.invalid/a b.htm", "a\"b", "a\" \"b.htm",
        "ends in a backslash\\", "\\\\server\\share\\", "back\\\"slash", "\"", "",
    };
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        EXPECT_EQ(SplitBySystem("\"C:\\VIEWER.EXE\" " + QuoteArgument(text)),
                  (std::vector<std::string>{"C:\\VIEWER.EXE", text}));
    }
}

TEST(CommandLines, BrowserProgramFromTheOpenCommand)
{
    struct {
        const char* openCommand;
        const char* browser;
    } const cases[] = {
        {"C:\\WEB\\VIEWER.exe -new", "C:\\WEB\\VIEWER.exe"},
        {"\"C:\\Program Files\\Web\\viewer.exe\" \"%1\"", "C:\\Program Files\\Web\\viewer.exe"},
        {"C:\\WEB\\VIEWER.EXE -h \"%1\"", "C:\\WEB\\VIEWER.EXE -h "},
        {"%1", "%1"},  // a per-cent sign at the start is not cut
        {".exe", ".exe"},
        {"", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.openCommand);
        EXPECT_EQ(BrowserProgram(c.openCommand), c.browser);
    }
    EXPECT_EQ(BrowserCommandLine("C:\\WEB\\VIEWER.EXE -h ", "a.htm"), "\"C:\\WEB\\VIEWER.EXE -h \" \"a.htm\"");
    EXPECT_EQ(BrowserCommandLine("", "a.htm"), " \"a.htm\"");
    EXPECT_EQ(BrowserCommandLine("C:\\V.exe", "a\"b"), "\"C:\\V.exe\" \"a\\\"b\"");
}

TEST(CommandLines, ManualTypeIsTheLastThreeCharacters)
{
    struct {
        const char* file;
        ManualKind kind;
    } const cases[] = {
        {"CHESS.TXT", ManualKind::Text},      {"readme.txt", ManualKind::Text},
        {"Manual.Wri", ManualKind::Document}, {"INFO", ManualKind::Text},
        {"CHESSMAN.EXE", ManualKind::Program}, {"SHOW.BAT", ManualKind::Program},
        {"RUN.com", ManualKind::Program},      {"VORNE.HLP", ManualKind::Help},
        {"GUIDE.DOC", ManualKind::Document},   {"GUIDE.RTF", ManualKind::Document},
        {"EXE", ManualKind::Program},          {"XE", ManualKind::Text},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        EXPECT_EQ(ClassifyManual(c.file), c.kind);
    }
}

}  // namespace
