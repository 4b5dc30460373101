// The command lines and paths of the actions as text. No Win32 here: the
// host build runs these too.
#include "actions/CommandLines.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Programs are found as the system finds an unquoted command line, but only
// among the files of their own folder; the command line then has the path in
// quotes.
TEST(CommandLines, ProgramFieldsAreFoundInTheirFolderAsTheSystemWouldFindThem)
{
    struct {
        const char* field;
        std::vector<std::string> files;  // in the folder D:\X
        const char* commandLine;
    } const cases[] = {
        {"CHESS.EXE", {"CHESS.EXE"}, "\"D:\\X\\CHESS.EXE\""},
        {"Q.EXE /readonly WELCOME.TXT", {"Q.EXE"}, "\"D:\\X\\Q.EXE\" /readonly WELCOME.TXT"},
        {"MY GAME.EXE", {"MY GAME.EXE"}, "\"D:\\X\\MY GAME.EXE\""},
        {"MY GAME.EXE -x", {"MY GAME.EXE"}, "\"D:\\X\\MY GAME.EXE\" -x"},
        // Shortest first, with .EXE added to a name without an extension.
        {"MY GAME.EXE", {"MY.EXE", "MY GAME.EXE"}, "\"D:\\X\\MY.EXE\" GAME.EXE"},
        {"MY GAME", {"MY GAME.EXE"}, "\"D:\\X\\MY GAME.EXE\""},
        {"SETUP /q", {"SETUP.EXE"}, "\"D:\\X\\SETUP.EXE\" /q"},
        {"BIN\\RUN ME.BAT 1", {"BIN\\RUN ME.BAT"}, "\"D:\\X\\BIN\\RUN ME.BAT\" 1"},
        {"A.B\\GO", {"A.B\\GO.EXE"}, "\"D:\\X\\A.B\\GO.EXE\""},  // the folder's dot is no extension
        // None there: the one meant, so that the failure names it.
        {"ALPHA.EXE -x two words", {}, "\"D:\\X\\ALPHA.EXE\" -x two words"},
        {"MY GAME.EXE", {}, "\"D:\\X\\MY GAME.EXE\""},
        {"SETUP /q", {}, "\"D:\\X\\SETUP.EXE\" /q"},
        // Blanks: a run of them splits once; what follows stays as it is.
        {"A.EXE  two  blanks ", {"A.EXE"}, "\"D:\\X\\A.EXE\"  two  blanks "},
        {"A.EXE ", {"A.EXE"}, "\"D:\\X\\A.EXE\""},
        {"A.EXE\tX", {"A.EXE\tX"}, "\"D:\\X\\A.EXE\tX\""},  // a tab is no blank
        {"", {}, "\"D:\\X\\\""},
        {" ", {}, "\"D:\\X\\ \""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.field);
        std::vector<std::string> asked;
        FoundProgram found = FindProgram("D:\\X", c.field, [&](const std::string& path) {
            asked.push_back(path);
            for (const std::string& file : c.files)
                if (path == "D:\\X\\" + file)
                    return true;
            return false;
        });
        EXPECT_EQ(FoundProgramCommandLine(found), c.commandLine);
        for (const std::string& path : asked)
            EXPECT_EQ(path.compare(0, 5, "D:\\X\\"), 0) << path << " is outside the folder";
    }
    EXPECT_EQ(SplitProgramField("Q.EXE /readonly WELCOME.TXT").file, "Q.EXE");
    EXPECT_EQ(SplitProgramField("Q.EXE /readonly WELCOME.TXT").arguments, "/readonly WELCOME.TXT");
}

TEST(CommandLines, ProgramCandidatesInTheSystemsOrder)
{
    std::vector<ProgramField> candidates = ProgramCandidates("MY BIG GAME.EXE -x");
    ASSERT_EQ(candidates.size(), 4u);
    EXPECT_EQ(candidates[0].file, "MY.EXE");
    EXPECT_EQ(candidates[0].arguments, "BIG GAME.EXE -x");
    EXPECT_EQ(candidates[1].file, "MY BIG.EXE");
    EXPECT_EQ(candidates[2].file, "MY BIG GAME.EXE");
    EXPECT_EQ(candidates[2].arguments, "-x");
    EXPECT_EQ(candidates[3].file, "MY BIG GAME.EXE -x");  // ".EXE -x" is its extension
    EXPECT_EQ(candidates[3].arguments, "");
}

// A failed start names the file and the system's reason, in one sentence.
TEST(CommandLines, StartFailureTextEndsInOneFullStop)
{
    const char pattern[] = "%1 could not be started: %2";
    EXPECT_EQ(StartFailureText(pattern, "D:\\A.EXE", "File not found."), "D:\\A.EXE could not be started: File not found.");
    EXPECT_EQ(StartFailureText(pattern, "D:\\A.EXE", "error 193"), "D:\\A.EXE could not be started: error 193.");
    EXPECT_EQ(StartFailureText(pattern, "D:\\A.EXE", ""), "D:\\A.EXE could not be started:.");
    EXPECT_EQ(StartFailureText("%2 %1 %3", "%2", "x"), "x %2 %3.");  // a name is not filled in again
}

TEST(CommandLines, WriteGetsTheDocumentInQuotes)
{
    EXPECT_EQ(WriteCommandLine("D:\\A B\\BUDGET.RTF"), "WRITE \"D:\\A B\\BUDGET.RTF\"");
}

// A file that a copy of the program's folder would not hold.
TEST(CommandLines, FilesThatLeaveTheirFolder)
{
    for (const char* inside : {"QNOTES.EXE", "BIN\\QNOTES.EXE", "BIN/QNOTES.EXE", ".\\QNOTES.EXE", "..QNOTES.EXE",
                               "A..B\\C.EXE", ""})
        EXPECT_FALSE(LeavesItsFolder(inside)) << inside;
    for (const char* outside : {"..\\QNOTES\\QNOTES.EXE", "../QNOTES.EXE", "BIN\\..\\..\\X.EXE", "BIN\\.. \\X.EXE",
                                "...\\X.EXE", "\\QNOTES\\QNOTES.EXE", "/X.EXE", "C:\\QNOTES\\QNOTES.EXE", "C:X.EXE",
                                "\\\\server\\share\\X.EXE"})
        EXPECT_TRUE(LeavesItsFolder(outside)) << outside;
}

TEST(CommandLines, BrowserProgramFromTheOpenCommand)
{
    struct {
        const char* openCommand;
        const char* browser;
    } const cases[] = {
        {"C:\\WEB\\VIEWER.exe -new", "C:\\WEB\\VIEWER.exe"},
        {"\"C:\\Program Files\\Web\\viewer.exe\" \"%1\"", "C:\\Program Files\\Web\\viewer.exe"},
        {"C:\\WEB\\VIEWER.EXE -h \"%1\"", "C:\\WEB\\VIEWER.EXE"},  // .exe in any case
        {"C:\\WEB\\Viewer.Exe -h %1", "C:\\WEB\\Viewer.Exe"},
        {"C:\\WEB\\VIEWER -h \"%1\"", "C:\\WEB\\VIEWER -h "},  // no .exe: cut at the per-cent sign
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

TEST(CommandLines, APageOnTheCdGoesToTheBrowserAsItsFullPath)
{
    struct {
        const char* page;
        const char* argument;
    } const cases[] = {
        {"SHARE\\PROGRAMS\\BUDGET\\HOMEPAGE.HTM", "D:\\SHARE\\PROGRAMS\\BUDGET\\HOMEPAGE.HTM"},
        {"page.htm", "D:\\page.htm"},
        {"\\ROOT.HTM", "D:\\ROOT.HTM"},
        {"E:\\OTHER.HTM", "E:\\OTHER.HTM"},
        {"\\\\server\\share\\a.htm", "\\\\server\\share\\a.htm"},
        {"http://example.invalid/a.htm", "http://example.invalid/a.htm"},
        {"HTTPS://example.invalid/", "HTTPS://example.invalid/"},
        {"ftp:x", "ftp:x"},
        {"file:///D:/a.htm", "file:///D:/a.htm"},
        {"mailto:a@example.invalid", "mailto:a@example.invalid"},
        {"svn+ssh://h/p", "svn+ssh://h/p"},
        {"www.example.invalid", "www.example.invalid"},
        {"WWW.EXAMPLE.INVALID", "WWW.EXAMPLE.INVALID"},
        {"www", "D:\\www"},
        {"1http://x", "D:\\1http://x"},  // a scheme starts with a letter
        {"a b:c", "D:\\a b:c"},
        {"PAGES\\A:B.HTM", "D:\\PAGES\\A:B.HTM"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.page);
        EXPECT_EQ(WebPageArgument("D:", c.page), c.argument);
    }
    EXPECT_EQ(WebPageArgument("E:\\CDROM", "SHARE\\A.HTM"), "E:\\CDROM\\SHARE\\A.HTM");
    EXPECT_EQ(WebPageArgument("E:\\CDROM", "\\A.HTM"), "E:\\A.HTM");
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
    // A document's type, as it is registered after a dot.
    EXPECT_EQ(ManualType("Manual.Wri"), "WRI");
    EXPECT_EQ(ManualType("ADOC"), "DOC");
    EXPECT_EQ(ManualType("rt"), "RT");
    EXPECT_EQ(ManualType(""), "");
}

// A document's registered program gets the document's path as one argument,
// where its open command puts it, or after the command.
TEST(CommandLines, RegisteredOpenCommandLineHasThePathWhereTheCommandPutsIt)
{
    const char path[] = "D:\\SHARE\\PROGRAMS\\BUDGET\\BUDGET.RTF";
    struct {
        const char* openCommand;
        std::string commandLine;
    } const cases[] = {
        {"\"C:\\Program Files\\Pad\\pad.exe\" \"%1\"",
         "\"C:\\Program Files\\Pad\\pad.exe\" \"D:\\SHARE\\PROGRAMS\\BUDGET\\BUDGET.RTF\""},
        {"C:\\PAD.EXE %1", "C:\\PAD.EXE \"D:\\SHARE\\PROGRAMS\\BUDGET\\BUDGET.RTF\""},
        {"C:\\PAD.EXE /p \"%L\"", "C:\\PAD.EXE /p \"D:\\SHARE\\PROGRAMS\\BUDGET\\BUDGET.RTF\""},
        {"C:\\PAD.EXE %l", "C:\\PAD.EXE \"D:\\SHARE\\PROGRAMS\\BUDGET\\BUDGET.RTF\""},
        {"C:\\PAD.EXE %0", "C:\\PAD.EXE \"D:\\SHARE\\PROGRAMS\\BUDGET\\BUDGET.RTF\""},
        // No place for the path: it comes last.
        {"\"C:\\PAD.EXE\"", "\"C:\\PAD.EXE\" \"D:\\SHARE\\PROGRAMS\\BUDGET\\BUDGET.RTF\""},
        {"C:\\PAD.EXE /view ", "C:\\PAD.EXE /view \"D:\\SHARE\\PROGRAMS\\BUDGET\\BUDGET.RTF\""},
        // Further arguments: there are none.
        {"C:\\PAD.EXE \"%1\" %*", "C:\\PAD.EXE \"D:\\SHARE\\PROGRAMS\\BUDGET\\BUDGET.RTF\" "},
        {"C:\\PAD.EXE %2 %1", "C:\\PAD.EXE  \"D:\\SHARE\\PROGRAMS\\BUDGET\\BUDGET.RTF\""},
        // Other per-cent signs stay.
        {"C:\\PAD.EXE 100% %1", "C:\\PAD.EXE 100% \"D:\\SHARE\\PROGRAMS\\BUDGET\\BUDGET.RTF\""},
        {"C:\\PAD.EXE %", "C:\\PAD.EXE % \"D:\\SHARE\\PROGRAMS\\BUDGET\\BUDGET.RTF\""},
        // Twice: both places.
        {"P.EXE %1 %1",
         "P.EXE \"D:\\SHARE\\PROGRAMS\\BUDGET\\BUDGET.RTF\" \"D:\\SHARE\\PROGRAMS\\BUDGET\\BUDGET.RTF\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.openCommand);
        EXPECT_EQ(RegisteredOpenCommandLine(c.openCommand, path), c.commandLine);
    }
    EXPECT_EQ(RegisteredOpenCommandLine("P.EXE %1", "C:\\A B\\X.WRI"), "P.EXE \"C:\\A B\\X.WRI\"");
}

// Help Contents by the files of the CD's root and by whether WinHelp shows
// .HLP files (Windows before Vista).
TEST(CommandLines, HelpContentsShowsTheHelpTheSystemCanShow)
{
    struct {
        const char* name;
        bool helpFile, webPage, text;
        bool winHelpShowsHlpFiles;
        HelpWay way;
        HelpWay withoutBrowser;  // what the page gives way to when there is no browser
    } const cases[] = {
        {"XpHelpFile", true, false, false, true, HelpWay::HelpFile, HelpWay::NoBrowser},
        {"XpHelpFileBeforeAll", true, true, true, true, HelpWay::HelpFile, HelpWay::Text},
        {"XpWebPageWithoutHelpFile", false, true, false, true, HelpWay::WebPage, HelpWay::NoBrowser},
        {"XpWebPageBeforeText", false, true, true, true, HelpWay::WebPage, HelpWay::Text},
        {"XpText", false, false, true, true, HelpWay::Text, HelpWay::Text},
        {"XpNone", false, false, false, true, HelpWay::NoHelp, HelpWay::NoBrowser},
        {"VistaWebPageBeforeHelpFile", true, true, false, false, HelpWay::WebPage, HelpWay::NoBrowser},
        {"VistaWebPageBeforeAll", true, true, true, false, HelpWay::WebPage, HelpWay::Text},
        {"VistaTextBeforeHelpFile", true, false, true, false, HelpWay::Text, HelpWay::Text},
        {"VistaHelpFileAlone", true, false, false, false, HelpWay::HelpFile, HelpWay::NoBrowser},
        {"VistaWebPage", false, true, false, false, HelpWay::WebPage, HelpWay::NoBrowser},
        {"VistaText", false, false, true, false, HelpWay::Text, HelpWay::Text},
        {"VistaNone", false, false, false, false, HelpWay::NoHelp, HelpWay::NoBrowser},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        HelpFiles files;
        files.helpFile = c.helpFile;
        files.webPage = c.webPage;
        files.text = c.text;
        HelpChoice choice = ChooseHelp(files, c.winHelpShowsHlpFiles);
        EXPECT_EQ(choice.way, c.way);
        EXPECT_EQ(choice.withoutBrowser, c.withoutBrowser);
    }
}

}  // namespace
