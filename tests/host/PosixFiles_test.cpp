// The POSIX file system of the native cdcheck finds names as Windows finds
// them on a CD: in any case, the exact name first, through links, with the
// parts cut as Windows cuts them.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "cdcheck/PosixFiles.h"

namespace {

class PosixFilesTest : public testing::Test {
protected:
    void SetUp() override
    {
        char folder[] = "/tmp/posixfiles.XXXXXX";
        ASSERT_NE(::mkdtemp(folder), nullptr);
        m_root = folder;
        for (const char* sub : {"/IMAGES", "/Data", "/two"})
            ASSERT_EQ(::mkdir((m_root + sub).c_str(), 0755), 0);
        for (const char* file : {"/IMAGES/screen1.bmp", "/Data/Readme.TXT", "/two/a.txt", "/two/A.TXT",
                                 "/Caf\xC3\xA9.txt"})
            std::ofstream(m_root + file) << file;
        ASSERT_EQ(::symlink((m_root + "/Data").c_str(), (m_root + "/link").c_str()), 0);
        ASSERT_EQ(::symlink("Readme.TXT", (m_root + "/Data/filelink").c_str()), 0);
    }
    void TearDown() override
    {
        if (!m_root.empty())
            std::system(("rm -rf '" + m_root + "'").c_str());
    }

    // A path as cdcheck builds it: the root, then the CD's parts after a backslash.
    std::string OnCd(const std::string& relative) const { return m_root + "\\" + relative; }

    std::string m_root;
    PosixFiles m_files;
};

TEST_F(PosixFilesTest, FindsANameAsWindowsDoesOnACd)
{
    const struct {
        const char* path;   // below the root, as the catalog or the program writes it
        const char* found;  // the Unix path below the root; null when nothing is found
        const char* spelt;  // the last part as the listing spells it
    } cases[] = {
        {"IMAGES\\screen1.bmp", "IMAGES/screen1.bmp", "screen1.bmp"},
        {"images\\SCREEN1.BMP", "IMAGES/screen1.bmp", "screen1.bmp"},
        {"images/Screen1.Bmp", "IMAGES/screen1.bmp", "screen1.bmp"},
        // Two names that differ only in case: each finds itself.
        {"two\\a.txt", "two/a.txt", "a.txt"},
        {"two\\A.TXT", "two/A.TXT", "A.TXT"},
        {"IMAGES\\screen3.bmp", nullptr, nullptr},
        {"NOTHERE\\screen1.bmp", nullptr, nullptr},
        // Through a link to a folder, and a link to a file.
        {"LINK\\readme.txt", "link/Readme.TXT", "Readme.TXT"},
        {"data\\FILELINK", "Data/filelink", "filelink"},
        // The last part loses its trailing dots and blanks, a folder one dot.
        {"Data\\Readme.TXT. ", "Data/Readme.TXT", "Readme.TXT"},
        {"Data.\\Readme.TXT", "Data/Readme.TXT", "Readme.TXT"},
        {"Data \\Readme.TXT", nullptr, nullptr},
        {"IMAGES\\..\\.\\Data\\\\readme.txt", "Data/Readme.TXT", "Readme.TXT"},
        // Wildcards name no file.
        {"Data\\Readme.*", nullptr, nullptr},
        {"Data\\Readme.TX?", nullptr, nullptr},
        // The catalog's ANSI name finds the UTF-8 one, and is spelt in ANSI.
        {"CAF\xC9.TXT", "Caf\xC3\xA9.txt", "Caf\xE9.txt"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        std::string unixPath, spelt;
        const bool found = m_files.Resolve(OnCd(c.path), false, unixPath, &spelt);
        ASSERT_EQ(found, c.found != nullptr) << unixPath;
        EXPECT_EQ(m_files.IsFile(OnCd(c.path)), found);
        if (!found)
            continue;
        EXPECT_EQ(unixPath, m_root + "/" + c.found);
        EXPECT_EQ(spelt, c.spelt);
        std::string named;
        EXPECT_TRUE(m_files.FindName(OnCd(c.path), named));
        EXPECT_EQ(named, c.spelt);
    }
}

TEST_F(PosixFilesTest, ListsAFolderAsWindowsListsIt)
{
    std::vector<FolderEntry> entries;
    ASSERT_TRUE(m_files.List(OnCd("TWO"), entries));
    std::vector<std::string> names;
    for (const FolderEntry& entry : entries)
        names.push_back(entry.name + (entry.isFolder ? "\\" : "") + " " + std::to_string(entry.size));
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"A.TXT 10", "a.txt 10"}));

    ASSERT_TRUE(m_files.List(m_root, entries));
    names.clear();
    for (const FolderEntry& entry : entries)
        names.push_back(entry.name + (entry.isFolder ? "\\" : ""));
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"Caf\xE9.txt", "Data\\", "IMAGES\\", "link\\", "two\\"}));
    // A folder part keeps its blank, as in a listing's pattern.
    EXPECT_TRUE(m_files.IsFolder(OnCd("Data ")));
    EXPECT_FALSE(m_files.List(OnCd("Data "), entries));
}

TEST_F(PosixFilesTest, ReadsAtMostWhatItIsAskedFor)
{
    std::string bytes;
    uint64_t length = 0;
    ASSERT_TRUE(m_files.Read(OnCd("data\\readme.txt"), 5, bytes, length));
    EXPECT_EQ(bytes, "/Data");
    EXPECT_EQ(length, 16u);
    std::string why;
    EXPECT_FALSE(m_files.Read(OnCd("Data"), 5, bytes, length, &why));
    EXPECT_FALSE(why.empty());
    EXPECT_TRUE(m_files.SameFile(OnCd("DATA\\README.TXT"), m_root + "/link/filelink"));
    // Names that differ only in case are one file to Windows.
    EXPECT_TRUE(m_files.SameFile(OnCd("two\\a.txt"), OnCd("two\\A.TXT")));
    EXPECT_FALSE(m_files.SameFile(OnCd("two\\a.txt"), OnCd("Data\\Readme.TXT")));
}

}  // namespace
