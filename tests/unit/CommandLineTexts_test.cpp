// The command lines and paths of the actions as text. No Win32 here: the
// host build runs these too.
#include "actions/CommandLines.h"

#include <gtest/gtest.h>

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
        {"D:\\X", "", "\"D:\\X\\\""},
        {"D:\\X", " ", "\"D:\\X\\\""},
        {"D:\\X", " A.EXE", "\"D:\\X\\\" A.EXE"},
        {"D:\\X", "A.EXE\tX", "\"D:\\X\\A.EXE\tX\""},  // a tab is no blank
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
    EXPECT_EQ(ProgramFolderPath("", "", ""), "\\\\PROGRAMS\\");
    EXPECT_EQ(JoinPath("", ""), "\\");
    EXPECT_EQ(WriteCommandLine("D:\\A B\\BUDGET.RTF"), "WRITE \"D:\\A B\\BUDGET.RTF\"");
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
        {"%%%", "%%%"},
        {"a%b%c", "a"},
        {".exe.exe", ".exe.exe"},
        {"x.exe.exe", "x.exe"},
        {"\"\"\"", ""},
        {"v.exe%1", "v.exe"},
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
        {"", ManualKind::Text},                {"exe", ManualKind::Program},
        {"A.EXE ", ManualKind::Text},          {".hlp", ManualKind::Help},
        {"A.DOCX", ManualKind::Text},          {"ADOC", ManualKind::Document},
        {"\xff\xfe\xfd", ManualKind::Text},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        EXPECT_EQ(ClassifyManual(c.file), c.kind);
    }
}

}  // namespace
