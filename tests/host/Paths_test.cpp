// How folders and names are joined, how a trailing backslash and a root
// read, and where a program's files lie on the CD.
#include "paths/Paths.h"

#include <gtest/gtest.h>

namespace {

// One backslash between folder and name, never two; a root, a share and an
// empty part each as the callers meet them.
TEST(Paths, JoinerAndTrailingBackslashRule)
{
    struct {
        const char* path;
        const char* joined;         // JoinPath(path, "X")
        const char* withoutOne;     // WithoutTrailingBackslash(path)
        const char* keepingRoot;    // WithoutTrailingBackslash(path, DriveRoot::Keep)
        const char* withoutAll;     // WithoutTrailingBackslashes(path)
        const char* startFolder;    // WithRootBackslash(path)
    } const cases[] = {
        {"C:\\GAMES", "C:\\GAMES\\X", "C:\\GAMES", "C:\\GAMES", "C:\\GAMES", "C:\\GAMES"},
        {"C:\\GAMES\\", "C:\\GAMES\\X", "C:\\GAMES", "C:\\GAMES", "C:\\GAMES", "C:\\GAMES\\"},
        {"C:\\GAMES\\\\", "C:\\GAMES\\\\X", "C:\\GAMES\\", "C:\\GAMES\\", "C:\\GAMES", "C:\\GAMES\\\\"},
        {"D:\\", "D:\\X", "D:", "D:\\", "D:", "D:\\"},
        {"D:", "D:\\X", "D:", "D:", "D:", "D:\\"},
        {"d:", "d:\\X", "d:", "d:", "d:", "d:\\"},
        {"D:\\CDROM", "D:\\CDROM\\X", "D:\\CDROM", "D:\\CDROM", "D:\\CDROM", "D:\\CDROM"},
        {"\\\\server\\share", "\\\\server\\share\\X", "\\\\server\\share", "\\\\server\\share", "\\\\server\\share",
         "\\\\server\\share"},
        {"\\\\server\\share\\", "\\\\server\\share\\X", "\\\\server\\share", "\\\\server\\share", "\\\\server\\share",
         "\\\\server\\share\\"},
        {"\\", "\\X", "\\", "\\", "", "\\"},
        {"\\\\", "\\\\X", "\\", "\\", "", "\\\\"},
        {"", "X", "", "", "", ""},
        {"GAMES", "GAMES\\X", "GAMES", "GAMES", "GAMES", "GAMES"},
        {"1:", "1:\\X", "1:", "1:", "1:", "1:"},
        {"1:\\", "1:\\X", "1:", "1:", "1:", "1:\\"},
        {"C:a", "C:a\\X", "C:a", "C:a", "C:a", "C:a"},
        {"UTILS/", "UTILS/\\X", "UTILS/", "UTILS/", "UTILS/", "UTILS/"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(JoinPath(c.path, "X"), c.joined);
        EXPECT_EQ(WithoutTrailingBackslash(c.path), c.withoutOne);
        EXPECT_EQ(WithoutTrailingBackslash(c.path, DriveRoot::Keep), c.keepingRoot);
        EXPECT_EQ(WithoutTrailingBackslashes(c.path), c.withoutAll);
        EXPECT_EQ(WithRootBackslash(c.path), c.startFolder);
    }
    EXPECT_EQ(JoinPath("", ""), "");
    EXPECT_EQ(JoinPath("D:", ""), "D:\\");
    EXPECT_EQ(JoinPath("D:\\CDROM\\", ""), "D:\\CDROM\\");
    EXPECT_EQ(PathKey("C:\\Program Files\\GAME.EXE"), "c:\\program files\\game.exe");
    EXPECT_EQ(PathKey("\xc9t\xe9"), "\xc9t\xe9");  // the "C" locale folds ASCII letters only
}

// A program's folders and data files on a CD at a drive's root and in a
// folder, with Folder fields spelt in the ways catalogs spell them: one
// folder for Run, Install, Copy, Delete and cdcheck alike.
TEST(Paths, CdFoldersOfAProgram)
{
    struct {
        const char* cdRoot;
        const char* collection;
        const char* folder;
        const char* programs;  // CdProgramFolder
        const char* install;   // CdInstallFolder
    } const cases[] = {
        {"D:", "GAMES", "CHESS", "D:\\GAMES\\PROGRAMS\\CHESS", "D:\\GAMES\\INSTALL\\CHESS"},
        {"D:\\CDROM", "GAMES", "CHESS", "D:\\CDROM\\GAMES\\PROGRAMS\\CHESS", "D:\\CDROM\\GAMES\\INSTALL\\CHESS"},
        {"D:\\", "GAMES", "CHESS", "D:\\GAMES\\PROGRAMS\\CHESS", "D:\\GAMES\\INSTALL\\CHESS"},
        {"D:", "GAMES", "CHESS\\", "D:\\GAMES\\PROGRAMS\\CHESS", "D:\\GAMES\\INSTALL\\CHESS"},
        {"D:", "GAMES", "UTILS/CALC", "D:\\GAMES\\PROGRAMS\\UTILS\\CALC", "D:\\GAMES\\INSTALL\\UTILS\\CALC"},
        {"D:\\CDROM", "GAMES", "UTILS/CALC/", "D:\\CDROM\\GAMES\\PROGRAMS\\UTILS\\CALC",
         "D:\\CDROM\\GAMES\\INSTALL\\UTILS\\CALC"},
        {"D:", "GAMES", "ARCADE\\PACMAN", "D:\\GAMES\\PROGRAMS\\ARCADE\\PACMAN", "D:\\GAMES\\INSTALL\\ARCADE\\PACMAN"},
        {"D:", "GAMES", "GAMES\\\\", "D:\\GAMES\\PROGRAMS\\GAMES\\", "D:\\GAMES\\INSTALL\\GAMES\\"},
        {"D:", "GAMES", "MY GAMES", "D:\\GAMES\\PROGRAMS\\MY GAMES", "D:\\GAMES\\INSTALL\\MY GAMES"},
        {"D:", "GAMES", "", "D:\\GAMES\\PROGRAMS\\", "D:\\GAMES\\INSTALL\\"},
        {"\\\\server\\cd", "GAMES", "CHESS", "\\\\server\\cd\\GAMES\\PROGRAMS\\CHESS",
         "\\\\server\\cd\\GAMES\\INSTALL\\CHESS"},
        {"D:", "", "CHESS", "D:\\PROGRAMS\\CHESS", "D:\\INSTALL\\CHESS"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.cdRoot) + " " + c.collection + " " + c.folder);
        EXPECT_EQ(CdProgramFolder(c.cdRoot, c.collection, c.folder), c.programs);
        EXPECT_EQ(CdInstallFolder(c.cdRoot, c.collection, c.folder), c.install);
    }

    struct {
        const char* cdRoot;
        const char* collection;
        const char* name;
        const char* path;  // CdDataFile
    } const data[] = {
        {"D:", "GAMES", "CHESS.TXT", "D:\\GAMES\\DATA\\CHESS.TXT"},
        {"D:\\CDROM", "GAMES", "CHESS.BMP", "D:\\CDROM\\GAMES\\DATA\\CHESS.BMP"},
        {"D:\\", "GAMES", "SUB\\CHESS.TXT", "D:\\GAMES\\DATA\\SUB\\CHESS.TXT"},
        {"D:", "GAMES\\", "CHESS.TXT", "D:\\GAMES\\DATA\\CHESS.TXT"},
    };
    for (const auto& c : data) {
        SCOPED_TRACE(std::string(c.cdRoot) + " " + c.collection + " " + c.name);
        EXPECT_EQ(CdDataFile(c.cdRoot, c.collection, c.name), c.path);
    }

    // The Folder as Copy and cdcheck read it: the part of the program folder below PROGRAMS.
    for (const char* field : {"UTILS/CALC\\", "UTILS\\CALC/", "UTILS\\CALC"})
        EXPECT_EQ(PlainCatalogFolder(field), "UTILS\\CALC") << field;
    EXPECT_EQ(PlainCatalogFolder("\\"), "\\");
}

}  // namespace
