// The real cdcheck.exe on CDs made in a temporary folder: one small CD per
// finding, the sample CD, the exit codes and the JSON read back.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "BothCheckers.h"
#include "CdcheckRun.h"
#include "common/BmpFile.h"
#include "common/DriveMapping.h"
#include "common/HostPath.h"
#include "common/TempFolder.h"
#include "imaging/PictureButton.h"
#include "resources/Placements.h"

namespace {

const std::string kAlphaTail = ",,win95run,winntrun,,ALPHA.EXE";

// Where the fixture CD lies below its temporary folder: a folder with a
// blank in its name, as CD authors' folders have.
const char* const kCdFolder = "My CD\\";

// A CD with nothing to find: two programs with all their files, both
// screens and every button face at its button's size, the start program,
// AUTORUN.INF, and the help page and help file. A case spoils one thing of
// it. The screen pictures, written first, make the pictures' folder
// "images"; the faces' own name for it is IMAGES.
class FixtureCd {
public:
    // Writes the files but not the catalog: a case first changes the fields, the header or the
    // files, and the test then calls WriteCatalog. Files a case adds or removes must keep the
    // folder sizes in step with the size fields, or a size-mismatch joins the findings it expects.
    FixtureCd()
    {
        // The size field, 106, is the sum of the two files in the program's folder: 100 bytes of
        // ALPHA.EXE and 6 of README.TXT. SETUP.EXE lies under INSTALL and does not count.
        m_alpha = {"Alpha", "ALPHA", "ALPHA.EXE", "SETUP.EXE", "ALPHA.TXT", "ALPHA.BMP", "WIN95", "106", "yes",
                   "", "README.TXT", "", "", "win95run", "winntrun", "", "ALPHA.EXE"};
        // Beta leaves the install file and the manual empty and may not be copied, so the fixture
        // also covers a record without these. Its one file makes up the 50 bytes.
        m_beta = {"Beta", "BETA", "BETA.EXE", "", "BETA.TXT", "BETA.BMP", "DOS", "50", "no",
                  "http://www.example.com/", "", "dosrun", "", "", "", "", "BETA.EXE"};
        Write("COLL\\PROGRAMS\\ALPHA\\ALPHA.EXE", std::string(100, 'a'));
        Write("COLL\\PROGRAMS\\ALPHA\\README.TXT", "readme");
        Write("COLL\\PROGRAMS\\BETA\\BETA.EXE", std::string(50, 'b'));
        Write("COLL\\INSTALL\\ALPHA\\SETUP.EXE", "setup");
        Write("COLL\\DATA\\ALPHA.TXT", "Alpha is a game.\r\nIt has rules.\r\n");
        Write("COLL\\DATA\\BETA.TXT", "Beta is another.\r\n");
        // Both screenshots are real 24-bit pictures, since the program looks into a screenshot as
        // well as for it: a case that cuts one short expects refused-picture.
        Write("COLL\\DATA\\ALPHA.BMP", SolidBmp24(34, 21, 0x336699));
        Write("COLL\\DATA\\BETA.BMP", SolidBmp24(34, 21, 0x996633));
        WritePictures();
        Write("install.exe", "MZ");
        Write("AUTORUN.INF", "[autorun]\r\nopen=install.exe\r\n");
        Write("VORNE.HLP", "?_");
        Write("VORNE.HTM", "<html><head><title>Test CD</title></head><body>Help</body></html>\r\n");
    }

    // The CD's root, with a trailing backslash.
    std::string Root() const { return m_folder.PathOf(kCdFolder); }
    // The folder that holds the CD's root, and nothing else.
    const std::string& Outside() const { return m_folder.Path(); }
    // The root as one argument; without its trailing backslash, which
    // would escape the closing quote.
    std::string RootArgument() const { return "\"" + Root().substr(0, Root().size() - 1) + "\""; }
    std::string PathOf(const std::string& relative) const { return Root() + relative; }
    void Write(const std::string& relative, const std::string& contents) const
    {
        m_folder.Write(kCdFolder + relative, contents);
    }
    // The result is ignored because the file need not be there: the case without a catalog removes
    // INSTALL.DAT before anything has written it.
    void Remove(const std::string& relative) const { ::DeleteFileA(PathOf(relative).c_str()); }
    // Into the pictures' folder, made as "images" when there is none.
    void WritePictures() const
    {
        Write(kCatalogScreenPicture, SolidBmp24(kScreenPictureWidth, kScreenPictureHeight, 0x000080));
        Write(kProgramScreenPicture, SolidBmp24(kScreenPictureWidth, kScreenPictureHeight, 0x008000));
        for (const ButtonFaceSet& set : kButtonFaceSets)
            for (char face : kButtonFaces)
                Write(ButtonFaceFile(set.prefix, face), SolidBmp24(set.button.width, set.button.height, 0x808080));
    }
    // The pictures again, in a new folder named `folder` in its place.
    void WritePicturesInto(const std::string& folder) const
    {
        // The old folder has to go first. On a file system that ignores case, creating IMAGES
        // beside images would fail and leave the old spelling on the disc.
        RemoveTree(PathOf("images"));
        ::CreateDirectoryA(PathOf(folder).c_str(), nullptr);
        // Rewrites the whole set at the right sizes, so a case that spoils a picture must do it
        // after this call.
        WritePictures();
    }

    // The record lines are joined from these when the catalog is written.
    std::vector<std::string> m_alpha, m_beta;
    // Title, collection folder and record count. An empty header tells the tests over FindingCase
    // to write no catalog at all.
    std::string m_header = "Test CD,COLL,2";
    std::string m_after;  // lines after the records

    // Joins the fields with commas and quotes nothing, so a field that held a comma would shift
    // the ones behind it. Empty fields keep their commas: a, an empty field and b give "a,,b".
    static std::string Line(const std::vector<std::string>& fields)
    {
        std::string line;
        for (size_t i = 0; i < fields.size(); ++i)
            line += (i ? "," : "") + fields[i];
        return line;
    }
    std::string Catalog() const { return m_header + "\r\n" + Line(m_alpha) + "\r\n" + Line(m_beta) + "\r\n" + m_after; }
    void WriteCatalog() const { Write("INSTALL.DAT", Catalog()); }

private:
    TempFolder m_folder;
};

// Field numbers as the catalog counts them, from 1.
enum Field { kName = 1, kFolder = 2, kProgramFile = 3, kInstallFile = 4, kDescription = 5, kScreenshot = 6, kTarget = 7,
             // A vector counts from 0, so a case subtracts one: m_alpha[kSize - 1] is element 7,
             // which holds "106". Fields 12, 13 and 16 have no name here.
             kSize = 8, kCopyAllowed = 9, kWebPage = 10, kManual = 11, kWin95Field = 14, kWinNtField = 15, kCdRunEntry = 17 };

// One finding as the JSON reports it, apart from its message. The line is 0 when the finding is
// about a file as a whole or about one that is missing.
struct Expected {
    const char* severity;
    const char* kind;
    std::string file;
    int line;
};

// One row of the table: how to spoil the fixture and the complete list of findings that must come
// of it. An empty list means the change has to be accepted without a word.
struct FindingCase {
    // Becomes the last part of the test's name, so it has to be unique in the table and made of
    // letters, digits and underscores.
    const char* name;
    std::function<void(FixtureCd&)> spoil;  // runs before the catalog is written
    std::vector<Expected> expected;
    const char* messageHas = "";            // in the first expected finding's message
};

// A screen picture with one field of its headers, `bytes` long at `offset`, set to `value`.
std::string BmpWithField(size_t offset, uint32_t value, int bytes)
{
    std::string bmp = SolidBmp24(kScreenPictureWidth, kScreenPictureHeight, 0);
    // BMP fields are little-endian, lowest byte first: the value 108 over 4 bytes is written as 6C
    // 00 00 00. The caller keeps offset plus bytes within the picture.
    for (int i = 0; i < bytes; ++i)
        bmp[offset + i] = static_cast<char>((value >> (8 * i)) & 0xFF);
    return bmp;
}

// The file header of a BMP takes 14 bytes, so the info header begins at 14 with its own size. The
// bit count lies 14 bytes into the info header, at 28.
constexpr size_t kInfoHeaderSizeAt = 14, kBitCountAt = 28;

const char* const kCatalog = "INSTALL.DAT";

// Asks the folder's listing rather than opening the file, because an open that ignores case would
// succeed for the other spelling too. The comparison is byte for byte, so data does not match
// DATA. A folder that cannot be listed counts as not holding the name.
bool ListsExactly(const std::string& folder, const std::string& name)
{
    WIN32_FIND_DATAA data;
    HANDLE search = ::FindFirstFileA((folder + "\\*").c_str(), &data);
    bool found = false;
    if (search == INVALID_HANDLE_VALUE)
        return false;
    do
        found = found || name == data.cFileName;
    while (::FindNextFileA(search, &data));
    ::FindClose(search);
    return found;
}

// Makes a file or folder beside one whose name differs only in case, as a
// Linux file system holds them. Windows, and Wine for Windows programs,
// would open the one already there, so the Unix program makes it; Wine
// starts Unix programs but gives no handle to wait on, so the listing is
// watched until it shows the new name.
void MakeOnLinux(const FixtureCd& cd, const std::string& folder, const std::string& name, bool isFolder)
{
    // The conversion gives an empty path where there is no Unix side. The assertion then ends this
    // helper, and the failure is recorded against the running test.
    const std::string unixFolder = UnixPath(cd.PathOf(folder));
    ASSERT_FALSE(unixFolder.empty()) << "not under Wine";
    // The command line repeats the program as its first word, since that word becomes argument
    // zero. The quotes around the path are needed for the blank in the CD's folder name.
    std::string command = std::string(isFolder ? "/bin/mkdir" : "/usr/bin/touch") + " \"" + unixFolder + "/" + name + "\"";
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    ASSERT_TRUE(::CreateProcessA(isFolder ? "Z:\\bin\\mkdir" : "Z:\\usr\\bin\\touch", &command[0], nullptr, nullptr,
                                 FALSE, 0, nullptr, nullptr, &startup, &process));
    if (process.hProcess)
        ::CloseHandle(process.hProcess);
    if (process.hThread)
        ::CloseHandle(process.hThread);
    // Compared through a signed difference below, so the limit holds even if the tick count wraps
    // to 0 during the wait.
    const DWORD deadline = ::GetTickCount() + 60000;
    while (!ListsExactly(cd.PathOf(folder), name) && static_cast<LONG>(deadline - ::GetTickCount()) > 0)
        ::Sleep(20);
    // Looks once more, because the loop also ends when the time is up.
    ASSERT_TRUE(ListsExactly(cd.PathOf(folder), name)) << folder << name;
}

// A line of the fixture, as the catalog holds it, made `length` characters
// long through its web page.
void MakeLineLong(std::vector<std::string>& fields, size_t length)
{
    // The page is emptied first so that the measured length is that of everything else in the
    // line, commas included.
    fields[kWebPage - 1] = "";
    const size_t rest = length - FixtureCd::Line(fields).size();
    // The address before the padding is 23 characters long. Beta's line without its page has 69,
    // so for 253 the page gets 184: the 23 and 161 times w. A length that leaves fewer than 23
    // would make the unsigned subtraction wrap.
    fields[kWebPage - 1] = "http://www.example.com/" + std::string(rest - 23, 'w');
}

// The table behind both CdcheckFinds tests. A row must list everything its change causes, side
// effects included: cutting Beta to 12 fields is an error for the fields and also a warning for
// the start entry in field 17, which is then gone.
std::vector<FindingCase> FindingCases()
{
    // The rows that use these two names capture them by value, because their lambdas run long
    // after this function has returned.
    const std::string exitFace = ButtonFaceFile(kExitFaces, 'U');
    // As the report spells it: in the folder the screen pictures made.
    const std::string exitFaceOnDisc = "images" + exitFace.substr(exitFace.find('\\'));
    // Several rows come in pairs on either side of a limit. Alpha's folder holds 106 bytes: a size
    // of 104 is off by about 1.9 percent and is reported, 105 is off by about 0.9 percent and is
    // not. In the same way a line of 253 characters passes and one of 254 draws a warning. Move
    // both rows of a pair when a limit changes.
    return {
        {"NoFinding", [](FixtureCd&) {}, {}},
        {"NoCatalog", [](FixtureCd& cd) { cd.m_header = ""; cd.Remove("INSTALL.DAT"); },
         {{"error", "no-catalog", kCatalog, 0}}, "FATAL ERROR: Data File not found"},
        {"EmptyCatalog", [](FixtureCd& cd) { cd.m_header = "\x1A"; },
         {{"error", "no-header", kCatalog, 0}}, "Unexpected EOF reading data Header"},
        {"ShortCatalog", [](FixtureCd& cd) { cd.m_header = "Test CD,COLL,3"; },
         {{"error", "short-catalog", kCatalog, 1}}, "Unexpected EOF reading data file: the count is 3, the catalog has 2 records"},
        {"CountNotANumber", [](FixtureCd& cd) { cd.m_header = "Test CD,COLL,two"; },
         {{"error", "bad-count", kCatalog, 1}, {"error", "left-out-record", kCatalog, 2},
          {"error", "left-out-record", kCatalog, 3}}},
        {"NegativeCount", [](FixtureCd& cd) { cd.m_header = "Test CD,COLL,-2"; },
         {{"error", "negative-count", kCatalog, 1}, {"error", "left-out-record", kCatalog, 2},
          {"error", "left-out-record", kCatalog, 3}}},
        {"CountBelowTheRecords", [](FixtureCd& cd) { cd.m_header = "Test CD,COLL,1"; },
         {{"error", "left-out-record", kCatalog, 3}}, "\"Beta\" is left out: the count in line 1 is 1"},
        {"LeftOutRecordsFilesAreWarnings",
         [](FixtureCd& cd) { cd.m_header = "Test CD,COLL,1"; cd.Remove("COLL\\DATA\\BETA.BMP"); },
         {{"error", "left-out-record", kCatalog, 3}, {"warning", "missing-screenshot", kCatalog, 3}}},
        {"FewFields", [](FixtureCd& cd) { cd.m_beta.resize(12); },
         {{"error", "few-fields", kCatalog, 3}, {"warning", "short-cd-run-entry", kCatalog, 3}}, "12 fields"},
        {"SixteenFields", [](FixtureCd& cd) { cd.m_beta.resize(16); },
         {{"error", "few-fields", kCatalog, 3}, {"warning", "short-cd-run-entry", kCatalog, 3}}, "16 fields"},
        {"DuplicateName", [](FixtureCd& cd) { cd.m_beta[kName - 1] = "ALPHA"; },
         {{"error", "duplicate-name", kCatalog, 3}}, "line 2"},
        {"NameWithAnEqualsSign", [](FixtureCd& cd) { cd.m_beta[kName - 1] = "Beta=2"; },
         {{"error", "unstorable-name", kCatalog, 3}},
         "\"Beta=2\": the register VORNE.INI keeps each copy under the CD's title and the program's name, and "
         "cannot hold this name: it holds \"=\", where the register ends a program's name; Copy would refuse the "
         "program"},
        {"NameStartingWithASemicolon", [](FixtureCd& cd) { cd.m_alpha[kName - 1] = " ;Alpha"; },
         {{"error", "unstorable-name", kCatalog, 2}}, "a comment"},
        {"TitleWithABracket", [](FixtureCd& cd) { cd.m_header = "Test [CD],COLL,2"; },
         {{"error", "unstorable-title", kCatalog, 1}}, "Copy would refuse every program"},
        {"NamesAndTitleTheRegisterHolds",
         [](FixtureCd& cd) { cd.m_header = "Test=CD; [1,COLL,2"; cd.m_beta[kName - 1] = "Beta; [2]"; }, {}},
        {"UnstorableNameInALeftOutRecord",
         [](FixtureCd& cd) { cd.m_header = "Test CD,COLL,1"; cd.m_beta[kName - 1] = "[Beta]"; },
         {{"error", "left-out-record", kCatalog, 3}, {"warning", "unstorable-name", kCatalog, 3}}},
        {"MissingProgram", [](FixtureCd& cd) { cd.m_alpha[kProgramFile - 1] = "ALPHA2.EXE -fast"; },
         {{"error", "missing-program", kCatalog, 2}}, "COLL\\PROGRAMS\\ALPHA\\ALPHA2.EXE"},
        {"MissingInstall", [](FixtureCd& cd) { cd.m_alpha[kInstallFile - 1] = "INSTALL.EXE"; },
         {{"error", "missing-install", kCatalog, 2}}, "COLL\\INSTALL\\ALPHA\\INSTALL.EXE"},
        {"MissingManual", [](FixtureCd& cd) { cd.m_alpha[kManual - 1] = "MANUAL.HLP"; },
         {{"error", "missing-manual", kCatalog, 2}}, "COLL\\PROGRAMS\\ALPHA\\MANUAL.HLP"},
        {"HelpFileManual",
         [](FixtureCd& cd) {
             cd.m_alpha[kManual - 1] = "MANUAL.HLP";
             // Removing the 6 bytes of README.TXT and adding 6 of MANUAL.HLP leaves the folder at
             // 106, so the kind of manual is the only thing left to report.
             cd.Remove("COLL\\PROGRAMS\\ALPHA\\README.TXT");
             cd.Write("COLL\\PROGRAMS\\ALPHA\\MANUAL.HLP", "?_help");  // of the same size
         },
         {{"warning", "winhelp-manual", kCatalog, 2}}, "Windows Vista and later cannot open"},
        {"MissingDescription", [](FixtureCd& cd) { cd.Remove("COLL\\DATA\\BETA.TXT"); },
         {{"error", "missing-description", kCatalog, 3}}, "COLL\\DATA\\BETA.TXT"},
        {"MissingScreenshot", [](FixtureCd& cd) { cd.Remove("COLL\\DATA\\ALPHA.BMP"); },
         {{"error", "missing-screenshot", kCatalog, 2}}, "COLL\\DATA\\ALPHA.BMP"},
        {"MissingScreen", [](FixtureCd& cd) { cd.Remove(kProgramScreenPicture); },
         {{"error", "missing-picture", kProgramScreenPicture, 0}}},
        {"MissingFace", [exitFace](FixtureCd& cd) { cd.Remove(exitFace); },
         {{"error", "missing-picture", exitFaceOnDisc, 0}}},
        {"ScreenWithV4Header", [](FixtureCd& cd) { cd.Write(kCatalogScreenPicture, BmpWithField(kInfoHeaderSizeAt, 108, 4)); },
         {{"error", "refused-picture", kCatalogScreenPicture, 0}}, "BMP3:"},
        {"ScreenOfTwoBitsAPixel", [](FixtureCd& cd) { cd.Write(kCatalogScreenPicture, BmpWithField(kBitCountAt, 2, 2)); },
         {{"error", "refused-picture", kCatalogScreenPicture, 0}},
         "2 bits a pixel; only 1, 4, 8, 16, 24 and 32 are drawn: save it again as a Windows BMP of 24 bits a pixel: "
         "in GIMP, Export As .bmp with '24 bits R8 G8 B8' under Advanced Options; with ImageMagick: "
         "`convert in.png -type TrueColor BMP3:out.bmp`"},
        {"ScreenshotCutShort", [](FixtureCd& cd) { cd.Write("COLL\\DATA\\BETA.BMP", "BM\x10\x00"); },
         {{"error", "refused-picture", "COLL\\DATA\\BETA.BMP", 0}}, "fewer than the 54 bytes"},
        {"LinesAfterTheCount", [](FixtureCd& cd) { cd.m_after = "Gamma,GAMMA\r\n\r\n \r\n"; },
         {{"error", "left-out-record", kCatalog, 4}, {"warning", "unread-lines", kCatalog, 5}},
         "\"Gamma\" is left out: the count in line 1 is 2, and the start program reads no record after line 3"},
        {"LineOf253Characters", [](FixtureCd& cd) { MakeLineLong(cd.m_beta, 253); }, {}},
        {"LineOf254Characters", [](FixtureCd& cd) { MakeLineLong(cd.m_beta, 254); },
         {{"warning", "long-line", kCatalog, 3}}, "254 characters"},
        {"ByteOrderMark", [](FixtureCd& cd) { cd.m_header = "\xEF\xBB\xBF" + cd.m_header; },
         {{"warning", "byte-order-mark", kCatalog, 1}}},
        {"Utf8Name", [](FixtureCd& cd) { cd.m_beta[kName - 1] = "Caf\xC3\xA9"; },
         {{"warning", "utf8-text", kCatalog, 3}}},
        {"AnsiNameIsFine", [](FixtureCd& cd) { cd.m_beta[kName - 1] = "Caf\xE9"; }, {}},
        // Windows' comparison writes a ligature out, and leaves a soft hyphen out.
        {"DuplicateNameThroughALigature",
         [](FixtureCd& cd) { cd.m_alpha[kName - 1] = "AEsop"; cd.m_beta[kName - 1] = "\xC6so\xADp"; },
         {{"error", "duplicate-name", kCatalog, 3}}, "line 2"},
        // An ANSI name in the catalog finds its file in any case.
        {"AnsiFileName",
         [](FixtureCd& cd) {
             // 0xC9 and 0xE9 are the capital and the small form of one accented letter in the
             // Western ANSI code page. Matching them takes more than folding A to Z.
             cd.m_beta[kDescription - 1] = "CAF\xC9.TXT";
             cd.Remove("COLL\\DATA\\BETA.TXT");
             // With BETA.TXT gone this is the only description Beta could have, so an empty list
             // of findings proves that the name was matched.
             cd.Write("COLL\\DATA\\Caf\xE9.txt", "\xC9t\xE9\r\n");
         },
         {}},
        {"OsKeywordInAnotherField",
         [](FixtureCd& cd) { cd.m_alpha[kWin95Field - 1] = "winntrun"; cd.m_alpha[kWinNtField - 1] = ""; },
         {{"warning", "misplaced-os-keyword", kCatalog, 2}}, "field 14"},
        {"KnownLanguage", [](FixtureCd& cd) { cd.m_header = "Test CD,COLL,2,fr"; }, {}},
        {"UnknownLanguage", [](FixtureCd& cd) { cd.m_header = "Test CD,COLL,2,DE"; },
         {{"warning", "unknown-language", kCatalog, 1}}, "\"DE\""},
        {"UnknownTargetSystem", [](FixtureCd& cd) { cd.m_alpha[kTarget - 1] = "WIN98"; },
         {{"warning", "unknown-target-system", kCatalog, 2}}},
        {"SizeOffByMoreThanOnePercent", [](FixtureCd& cd) { cd.m_alpha[kSize - 1] = "104"; },
         {{"warning", "size-mismatch", kCatalog, 2}}, "106 bytes: cdcheck --write-sizes FILE"},
        {"SizeOffByOnePercent", [](FixtureCd& cd) { cd.m_alpha[kSize - 1] = "105"; }, {}},
        {"FaceOfAnotherSize", [exitFace](FixtureCd& cd) { cd.Write(exitFace, SolidBmp24(70, 80, 0)); },
         {{"warning", "face-size", exitFaceOnDisc, 0}}, "70 x 80"},
        // Both pictures in the one folder, spelt as the disc spells it.
        {"PicturesFolderInCapitals",
         [exitFace](FixtureCd& cd) {
             // Comes before the two spoiled pictures, since it writes all of them again at their
             // proper sizes.
             cd.WritePicturesInto("IMAGES");
             // Makes sure that the disc really has the capitals, as the expected paths rest on
             // them. A failure here leaves only the lambda, and the test itself goes on.
             ASSERT_TRUE(ListsExactly(cd.Root(), "IMAGES"));
             cd.Write(kProgramScreenPicture, SolidBmp24(640, 400, 0));
             // The face is expected under exitFace itself here, not under the name with small
             // letters, because the folder on the disc now has the spelling the faces use.
             cd.Write(exitFace, SolidBmp24(70, 80, 0));
         },
         {{"warning", "small-screen", "IMAGES\\screen2.bmp", 0}, {"warning", "face-size", exitFace, 0}}},
        // The parts that are there as the disc spells them, the rest as the catalog does.
        {"CatalogSpellingOtherwise",
         [](FixtureCd& cd) {
             // COLL and DATA exist, so the message takes their spelling from the disc although the
             // header says coll.
             cd.m_header = "Test CD,coll,2";
             cd.m_alpha[kScreenshot - 1] = "alpha.bmp";
             // With the file gone there is no spelling on the disc to take, so the message keeps
             // the catalog's alpha.bmp.
             cd.Remove("COLL\\DATA\\ALPHA.BMP");
         },
         {{"error", "missing-screenshot", kCatalog, 2}}, "\"Alpha\": the screenshot COLL\\DATA\\alpha.bmp is missing"},
        {"SizeOfAFolderSpeltOtherwise",
         [](FixtureCd& cd) { cd.m_header = "Test CD,coll,2"; cd.m_beta[kFolder - 1] = "beta"; cd.m_beta[kSize - 1] = "49"; },
         {{"warning", "size-mismatch", kCatalog, 3}},
         "\"Beta\": SizeBytes is 49, but COLL\\PROGRAMS\\BETA holds 50 bytes: cdcheck --write-sizes FILE writes a "
         "copy of the catalog with the real sizes"},
        {"SmallScreen", [](FixtureCd& cd) { cd.Write(kProgramScreenPicture, SolidBmp24(640, 400, 0)); },
         {{"warning", "small-screen", kProgramScreenPicture, 0}}},
        {"WideDescriptionLine",
         [](FixtureCd& cd) { cd.Write("COLL\\DATA\\BETA.TXT", "Short.\r\n" + std::string(90, 'W') + "\r\nShort.\r\n"); },
         {{"warning", "wide-description-line", "COLL\\DATA\\BETA.TXT", 2}}},
        {"ShortCdRunEntry", [](FixtureCd& cd) { cd.m_beta[kCdRunEntry - 1] = "B.EX"; },
         {{"warning", "short-cd-run-entry", kCatalog, 3}}},
        {"DeviceAsDescription", [](FixtureCd& cd) { cd.m_beta[kDescription - 1] = "NUL.TXT"; },
         {{"error", "device-name", kCatalog, 3}}, "names the device NUL"},
        {"DeviceInAnyCaseBelowAFolder", [](FixtureCd& cd) { cd.m_alpha[kManual - 1] = "DOCS\\lpt1.txt"; },
         {{"error", "device-name", kCatalog, 2}}, "names the device lpt1"},
        {"DeviceAsCollection", [](FixtureCd& cd) { cd.m_header = "Test CD,Aux,2"; },
         {{"error", "device-name", kCatalog, 1}}},
        {"DeviceInALeftOutRecord",
         [](FixtureCd& cd) { cd.m_header = "Test CD,COLL,1"; cd.m_beta[kScreenshot - 1] = "com3.bmp"; },
         {{"error", "left-out-record", kCatalog, 3}, {"warning", "device-name", kCatalog, 3}}},
        {"NamesThatDifferOnlyInCase",
         [](FixtureCd& cd) {
             // touch makes an empty file, so BETA still holds 50 bytes and no size finding joins
             // the two clashes.
             MakeOnLinux(cd, "COLL\\PROGRAMS\\BETA", "beta.exe", false);
             // A folder can clash as well as a file: data now stands beside DATA. The clash is
             // expected under the name added here.
             MakeOnLinux(cd, "COLL", "data", true);
         },
         {{"error", "case-clash", "COLL\\PROGRAMS\\BETA\\beta.exe", 0}, {"error", "case-clash", "COLL\\data", 0}}},
        {"NoStartProgram", [](FixtureCd& cd) { cd.Remove("install.exe"); },
         {{"warning", "missing-start-program", "install.exe", 0}}},
        {"NoAutorun", [](FixtureCd& cd) { cd.Remove("AUTORUN.INF"); },
         {{"warning", "missing-autorun", "AUTORUN.INF", 0}}, "[autorun] and open=install.exe"},
        {"AutorunWithoutSection", [](FixtureCd& cd) { cd.Write("AUTORUN.INF", "open=install.exe\r\n"); },
         {{"warning", "autorun-open", "AUTORUN.INF", 0}}, "no [autorun] section"},
        {"AutorunWithoutOpen", [](FixtureCd& cd) { cd.Write("AUTORUN.INF", "[autorun]\r\nicon=install.exe\r\n"); },
         {{"warning", "autorun-open", "AUTORUN.INF", 0}}, "no open= line"},
        {"AutorunOpensAnother", [](FixtureCd& cd) { cd.Write("AUTORUN.INF", "[autorun]\r\nopen=setup.exe\r\n"); },
         {{"warning", "autorun-open", "AUTORUN.INF", 2}}, "open=setup.exe"},
        {"AutorunInAnyCase",
         [](FixtureCd& cd) { cd.Write("AUTORUN.INF", "; the CD\r\n[AutoRun]\r\n Open = .\\INSTALL.EXE\r\n"); }, {}},
        {"NoHelp", [](FixtureCd& cd) { cd.Remove("VORNE.HLP"); cd.Remove("VORNE.HTM"); },
         {{"warning", "missing-help", "VORNE.HTM", 0}},
         "there is no help in the CD root: Help > Help Contents opens VORNE.HTM in the browser, VORNE.HLP in WinHelp "
         "on Windows before Vista, or else shows VORNE.TXT in the manual dialog; add VORNE.HTM, which every Windows "
         "opens"},
        {"HelpFileWithoutPage", [](FixtureCd& cd) { cd.Remove("VORNE.HTM"); },
         {{"warning", "winhelp-only", "VORNE.HLP", 0}},
         "Windows Vista and later cannot show VORNE.HLP: there Help > Help Contents opens VORNE.HTM in the browser, "
         "and the CD has none: add VORNE.HTM beside VORNE.HLP"},
        {"HelpFileAndTextWithoutPage", [](FixtureCd& cd) { cd.Remove("VORNE.HTM"); cd.Write("VORNE.TXT", "Help\r\n"); },
         {{"warning", "winhelp-only", "VORNE.HLP", 0}},
         "and the CD has none, so they show VORNE.TXT in the manual dialog: add VORNE.HTM beside VORNE.HLP"},
        {"HelpPageAlone", [](FixtureCd& cd) { cd.Remove("VORNE.HLP"); }, {}},
        {"HelpPageInSmallLetters",
         [](FixtureCd& cd) { cd.Remove("VORNE.HLP"); cd.Remove("VORNE.HTM"); cd.Write("vorne.htm", "<html></html>"); },
         {}},
        {"HelpTextAlone",
         [](FixtureCd& cd) { cd.Remove("VORNE.HLP"); cd.Remove("VORNE.HTM"); cd.Write("VORNE.TXT", "Help\r\n"); }, {}},
        // The program reads "ALPHA GAME.EXE" as ALPHA.EXE with an argument
        // when the folder holds ALPHA.EXE, and as the one file otherwise.
        {"ProgramFileWithABlankShadowed",
         [](FixtureCd& cd) {
             cd.m_alpha[kProgramFile - 1] = "ALPHA GAME.EXE";
             // Empty on purpose: the folder keeps its 106 bytes, and the file only has to exist to
             // be shadowed by ALPHA.EXE.
             cd.Write("COLL\\PROGRAMS\\ALPHA\\ALPHA GAME.EXE", "");
         },
         {{"warning", "blank-in-program-file", kCatalog, 2}},
         "starts COLL\\PROGRAMS\\ALPHA\\ALPHA.EXE with the arguments \"GAME.EXE\", though the folder also holds "
         "COLL\\PROGRAMS\\ALPHA\\ALPHA GAME.EXE"},
        {"ProgramFileWithABlankFound",
         [](FixtureCd& cd) {
             cd.m_alpha[kProgramFile - 1] = "ALPHA GAME.EXE";
             cd.Remove("COLL\\PROGRAMS\\ALPHA\\ALPHA.EXE");
             // Takes the place of ALPHA.EXE with the same 100 bytes, so the size field stays right
             // and the blank alone is put to the test.
             cd.Write("COLL\\PROGRAMS\\ALPHA\\ALPHA GAME.EXE", std::string(100, 'a'));
         },
         {}},
        // Beta may be copied, from the folder the catalog names.
        {"FolderWithATrailingBackslash",
         [](FixtureCd& cd) { cd.m_beta[kCopyAllowed - 1] = "yes"; cd.m_beta[kFolder - 1] = "BETA\\"; },
         {{"warning", "folder-spelling", kCatalog, 3}}, "\"BETA\\\" is read as BETA, as Windows reads it"},
        {"FolderWithForwardSlashes",
         [](FixtureCd& cd) {
             cd.m_beta[kCopyAllowed - 1] = "yes";
             cd.m_beta[kFolder - 1] = "UT/BETA";
             // The program is put where the field leads, with the 50 bytes its size field names.
             // Otherwise a missing program or a wrong size would be reported beside the spelling.
             cd.Write("COLL\\PROGRAMS\\UT\\BETA\\BETA.EXE", std::string(50, 'b'));
         },
         {{"warning", "folder-spelling", kCatalog, 3}}, "write it UT\\BETA"},
        {"FolderWithAnEmptyPart",
         [](FixtureCd& cd) {
             cd.m_beta[kCopyAllowed - 1] = "yes";
             cd.m_beta[kFolder - 1] = "UT\\\\BETA";
             // Windows reads a doubled backslash in the middle of a path as one, so the program is
             // found here and the refusal by Copy is the only finding.
             cd.Write("COLL\\PROGRAMS\\UT\\BETA\\BETA.EXE", std::string(50, 'b'));
         },
         {{"error", "refused-folder", kCatalog, 3}}, "Copy refuses: it has an empty part between two backslashes"},
        {"FolderLeadingUp",
         [](FixtureCd& cd) {
             cd.m_beta[kCopyAllowed - 1] = "yes";
             cd.m_beta[kFolder - 1] = "..\\BETA";
             // From COLL\PROGRAMS the field leads up to COLL and down to BETA, so the file belongs
             // in COLL\BETA. It is there, and the finding is about the way to it.
             cd.Write("COLL\\BETA\\BETA.EXE", std::string(50, 'b'));
         },
         {{"error", "refused-folder", kCatalog, 3}}, "\"..\\BETA\" is one Copy refuses: it has a part . or .."},
        {"FolderFromTheRoot", [](FixtureCd& cd) { cd.m_beta[kCopyAllowed - 1] = "yes"; cd.m_beta[kFolder - 1] = "\\BETA"; },
         {{"error", "refused-folder", kCatalog, 3}}, "starts with a backslash"},
        {"FolderOnADrive", [](FixtureCd& cd) { cd.m_beta[kCopyAllowed - 1] = "yes"; cd.m_beta[kFolder - 1] = "C:\\BETA"; },
         {{"error", "refused-folder", kCatalog, 3}, {"error", "missing-program", kCatalog, 3}}, "names a drive"},
        {"FolderWithALeadingBlank",
         [](FixtureCd& cd) { cd.m_beta[kCopyAllowed - 1] = "yes"; cd.m_beta[kFolder - 1] = " BETA"; },
         {{"error", "refused-folder", kCatalog, 3}, {"error", "missing-program", kCatalog, 3}}, "starts or ends with a blank"},
        {"FolderWithATrailingBlank",
         [](FixtureCd& cd) { cd.m_beta[kCopyAllowed - 1] = "yes"; cd.m_beta[kFolder - 1] = "BETA "; },
         {{"error", "refused-folder", kCatalog, 3}, {"error", "missing-program", kCatalog, 3},
          {"warning", "size-mismatch", kCatalog, 3}},
         "starts or ends with a blank"},
        {"FolderOfAProgramNotCopied", [](FixtureCd& cd) { cd.m_beta[kFolder - 1] = "BETA\\"; }, {}},
        // The files exist where the fields lead; the warning is that they lead there.
        {"ProgramFileLeavingItsFolder", [](FixtureCd& cd) { cd.m_alpha[kProgramFile - 1] = "..\\BETA\\BETA.EXE -x"; },
         {{"warning", "field-leaves-folder", kCatalog, 2}},
         "the program file \"..\\BETA\\BETA.EXE\" leads out of its folder, so from the CD it is another folder's "
         "file, and Run from a hard-disk copy refuses it"},
        {"InstallFileLeavingItsFolder", [](FixtureCd& cd) { cd.m_alpha[kInstallFile - 1] = "..\\ALPHA\\SETUP.EXE"; },
         {{"warning", "field-leaves-folder", kCatalog, 2}}, "the install file"},
        {"ManualFromTheRoot", [](FixtureCd& cd) { cd.m_alpha[kManual - 1] = "\\README.TXT"; },
         {{"warning", "field-leaves-folder", kCatalog, 2}}, "the manual \"\\README.TXT\""},
    };
}

// Each row of the table runs through both tests below, and each test builds a fixture of its own,
// so nothing one of them writes reaches the other.
class CdcheckFinds : public testing::TestWithParam<FindingCase> {};

TEST_P(CdcheckFinds, TheFindingOfItsFixture)
{
    const FindingCase& c = GetParam();
    FixtureCd cd;
    c.spoil(cd);
    // The change to the fixture has to come before this, as the catalog is joined from the changed
    // fields. A case that empties the header gets no catalog.
    if (!cd.m_header.empty())
        cd.WriteCatalog();

    CdcheckRun run = RunCdcheck("--json " + cd.RootArgument());
    ASSERT_TRUE(run.started);
    std::vector<ReadFinding> findings;
    ASSERT_TRUE(ReadFindings(run.output, findings)) << run.output;

    // Each finding becomes one string, such as "error duplicate-name INSTALL.DAT:3", so that a
    // failure prints both lists in readable form.
    std::vector<std::string> got, want;
    for (const ReadFinding& f : findings)
        got.push_back(f.severity + " " + f.kind + " " + f.file + ":" + std::to_string(f.line));
    // The expected exit code follows from the table: a single error makes it 1, while warnings
    // alone leave it at 0.
    bool anyError = false;
    for (const Expected& e : c.expected) {
        want.push_back(std::string(e.severity) + " " + e.kind + " " + e.file + ":" + std::to_string(e.line));
        anyError = anyError || std::string(e.severity) == "error";
    }
    // Sorting both sides leaves the order of the report untested, but a finding that is missing,
    // extra or given twice still fails.
    std::sort(got.begin(), got.end());
    std::sort(want.begin(), want.end());
    EXPECT_EQ(got, want) << run.output;
    EXPECT_EQ(run.exitCode, anyError ? 1u : 0u);
    // Looks at the finding the program reports first, in the report's own order and not the sorted
    // one. A row with several findings therefore gives text from the one that comes first.
    if (*c.messageHas && !findings.empty()) {
        EXPECT_NE(findings.front().message.find(c.messageHas), std::string::npos) << findings.front().message;
    }
}

// The program built for Linux and macOS finds the same on every fixture, in
// the same lines, with the same exit code.
TEST_P(CdcheckFinds, TheSameFromTheNativeProgram)
{
    const FindingCase& c = GetParam();
    FixtureCd cd;
    c.spoil(cd);
    if (!cd.m_header.empty())
        cd.WriteCatalog();
    // Both paths lose their trailing backslash, as the runners add their own separators and
    // quotes. The outputs go into the folder above the CD, so they do not become files of the CD
    // being checked.
    ExpectBothCheckersAgree(cd.Root().substr(0, cd.Root().size() - 1), cd.Outside().substr(0, cd.Outside().size() - 1));
}

// Ends the test's name with the case's name, as in
// Cases/CdcheckFinds.TheFindingOfItsFixture/NoCatalog, so one case can be picked with a filter.
INSTANTIATE_TEST_SUITE_P(Cases, CdcheckFinds, testing::ValuesIn(FindingCases()),
                         [](const testing::TestParamInfo<FindingCase>& info) { return info.param.name; });

TEST(CdcheckSampleCd, GivesNoFinding)
{
    const std::string sample = PathFromEnvironment("SAMPLE_CD");
    // An unset variable fails the test instead of letting it check some other folder.
    ASSERT_FALSE(sample.empty());
    CdcheckRun text = RunCdcheck("\"" + sample + "\"");
    ASSERT_TRUE(text.started);
    EXPECT_EQ(text.exitCode, 0u);
    // As text, a CD with nothing to report prints nothing at all, not even a summary.
    EXPECT_EQ(text.output, "");
    CdcheckRun json = RunCdcheck("--json \"" + sample + "\"");
    // The JSON has to be a complete document even with no findings, so it is parsed before the
    // list is tested for being empty.
    std::vector<ReadFinding> findings;
    ASSERT_TRUE(ReadFindings(json.output, findings)) << json.output;
    EXPECT_TRUE(findings.empty()) << json.output;
}

TEST(CdcheckSampleCd, TheSameFromTheNativeProgram)
{
    const std::string sample = PathFromEnvironment("SAMPLE_CD");
    ASSERT_FALSE(sample.empty());
    // Keeps the output files and the written catalogs off the sample CD.
    TempFolder scratch;
    ExpectBothCheckersAgree(sample, scratch.Path().substr(0, scratch.Path().size() - 1));
}

// One command line and the exit code it must give. The placeholders are needed because the
// fixture's path is known only once the test has made it.
struct ExitCase {
    const char* name;
    std::function<void(FixtureCd&)> spoil;
    // "ROOT" stands for the fixture's root in quotes, without its trailing
    // backslash; "TYPED" for the root as typed on Windows, "C:\My CD\" in
    // quotes; "DRIVE" for "D:\", a drive letter made the fixture's root.
    std::string arguments;
    // 0 when nothing or only warnings were found, 1 when there was an error, 2 when the arguments
    // could not be used and no check was made.
    DWORD exitCode;
};

class CdcheckExits : public testing::TestWithParam<ExitCase> {};

TEST_P(CdcheckExits, WithItsCode)
{
    const ExitCase& c = GetParam();
    FixtureCd cd;
    c.spoil(cd);
    // Written without a condition, unlike in the tests above: a case here that emptied the header
    // would get a catalog with an empty first line.
    cd.WriteCatalog();
    std::string arguments = c.arguments;
    // Declared after the fixture and held to the end of the test, so the drive is there while the
    // program runs and is given up before the folder behind it.
    std::unique_ptr<DriveMapping> drive;
    bool rootNamed = true;
    // Only the first placeholder found is replaced, and only one kind for each case. In "ROOT
    // SECOND" the second word stays as it is and serves as one root too many.
    if (size_t at = arguments.find("ROOT"); at != std::string::npos) {
        arguments.replace(at, 4, cd.RootArgument());
    } else if (size_t at = arguments.find("TYPED"); at != std::string::npos) {
        // Under the usual Windows argument rules a backslash before the closing quote makes that
        // quote part of the text, so the program gets a root with a quote in it and, in "TYPED
        // --quiet", the option joined to it. These cases require the right result all the same.
        arguments.replace(at, 5, "\"" + cd.Root() + "\"");
    } else if (size_t at = arguments.find("DRIVE"); at != std::string::npos) {
        drive = std::make_unique<DriveMapping>(cd.Root());
        // A mapped root is a letter, a colon and a backslash, three characters; any other length
        // means that there was no drive to test with.
        ASSERT_EQ(drive->Root().size(), 3u) << "no drive letter could be mapped";
        arguments.replace(at, 5, "\"" + drive->Root() + "\"");
    } else {
        // These cases run inside the CD. INSTALL.DAT then names a file that exists, and the folder
        // on Q: must give 2 although the current folder has a good catalog that could be checked
        // by mistake.
        rootNamed = false;
    }
    // A root that is named is checked from outside it, where a current
    // folder taken in its place has no catalog.
    CdcheckRun run = RunCdcheck(arguments, rootNamed ? cd.Outside() : cd.Root());
    ASSERT_TRUE(run.started);
    EXPECT_EQ(run.exitCode, c.exitCode) << arguments << "\n" << run.output;
}

// Naming Beta "alpha" is the error used throughout: it repeats Alpha's name in another case. Where
// a root is given in an unusual form, the clean CD and the one with the error are both tried with
// it, because a 0 alone could also come from a check that looked at nothing.
INSTANTIATE_TEST_SUITE_P(
    Cases, CdcheckExits,
    testing::Values(
        ExitCase{"NothingFound", [](FixtureCd&) {}, "ROOT", 0},
        ExitCase{"TheCurrentFolderByDefault", [](FixtureCd&) {}, "", 0},
        ExitCase{"OnlyWarnings", [](FixtureCd& cd) { cd.m_alpha[kTarget - 1] = "OS2"; }, "ROOT", 0},
        ExitCase{"AnError", [](FixtureCd& cd) { cd.m_beta[kName - 1] = "alpha"; }, "ROOT", 1},
        ExitCase{"AnErrorInTheCurrentFolder", [](FixtureCd& cd) { cd.m_beta[kName - 1] = "alpha"; }, "--quiet", 1},
        ExitCase{"Help", [](FixtureCd&) {}, "--help", 0},
        ExitCase{"UnknownOption", [](FixtureCd&) {}, "--fix ROOT", 2},
        ExitCase{"NoSuchFolder", [](FixtureCd&) {}, "Q:\\no\\such\\cd", 2},
        ExitCase{"AFileForARoot", [](FixtureCd&) {}, "INSTALL.DAT", 2},
        ExitCase{"TwoRoots", [](FixtureCd&) {}, "ROOT SECOND", 2},
        ExitCase{"TypedWithItsBackslash", [](FixtureCd&) {}, "TYPED", 0},
        ExitCase{"AnErrorTypedWithItsBackslash", [](FixtureCd& cd) { cd.m_beta[kName - 1] = "alpha"; }, "TYPED", 1},
        ExitCase{"TypedWithItsBackslashThenAnOption", [](FixtureCd& cd) { cd.m_beta[kName - 1] = "alpha"; },
                 "TYPED --quiet", 1},
        ExitCase{"TypedWithItsBackslashAfterAnOption", [](FixtureCd&) {}, "--json TYPED", 0},
        ExitCase{"DriveRoot", [](FixtureCd&) {}, "DRIVE", 0},
        ExitCase{"AnErrorOnADriveRoot", [](FixtureCd& cd) { cd.m_beta[kName - 1] = "alpha"; }, "DRIVE", 1},
        ExitCase{"SizesWithJson", [](FixtureCd&) {}, "--sizes --json ROOT", 2},
        ExitCase{"WriteSizesWithoutAFile", [](FixtureCd&) {}, "ROOT --write-sizes", 2}),
    [](const testing::TestParamInfo<ExitCase>& info) { return info.param.name; });

// Names that need escaping come back whole through the JSON.
TEST(CdcheckJson, ReadsBackWhatItReports)
{
    FixtureCd cd;
    // Holds quotes, a backslash and a tab, which JSON must escape, and two bytes above 0x7F, which
    // must be converted.
    const std::string name = "Say \"Hi\" \\ \tCaf\xE9 \x80";  // 0xE9 and 0x80 in the ANSI code page
    cd.m_alpha[kName - 1] = name;
    // The same name in both records gives a duplicate-name error for Beta, and its unknown target
    // adds a warning. Both messages quote the name, so it is tested in each of them.
    cd.m_beta[kName - 1] = name;
    cd.m_beta[kTarget - 1] = "WIN98";
    cd.WriteCatalog();

    CdcheckRun run = RunCdcheck("--json " + cd.RootArgument());
    JsonValue top;
    ASSERT_TRUE(JsonReader::Parse(run.output, top)) << run.output;
    EXPECT_EQ(top["errors"].number, 1);
    EXPECT_EQ(top["warnings"].number, 1);
    std::vector<ReadFinding> findings;
    ASSERT_TRUE(ReadFindings(run.output, findings));
    ASSERT_EQ(findings.size(), 2u);
    // The same text in UTF-8: the byte 0xE9 becomes C3 A9, and 0x80, the euro sign in the Western
    // ANSI code page, becomes E2 82 AC. The quotes, the backslash and the tab come back unescaped.
    const std::string utf8Name = "Say \"Hi\" \\ \tCaf\xC3\xA9 \xE2\x82\xAC";
    for (const ReadFinding& f : findings)
        EXPECT_NE(f.message.find(utf8Name), std::string::npos) << f.message;

    // --quiet keeps the error; the text output has one line per finding.
    std::vector<ReadFinding> errors;
    ASSERT_TRUE(ReadFindings(RunCdcheck("--quiet --json " + cd.RootArgument()).output, errors));
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].kind, "duplicate-name");
    CdcheckRun text = RunCdcheck(cd.RootArgument());
    // Counting the line ends also shows that no heading or summary is printed around the two
    // findings.
    EXPECT_EQ(std::count(text.output.begin(), text.output.end(), '\n'), 2) << text.output;
    EXPECT_NE(text.output.find("INSTALL.DAT:3: error: "), std::string::npos) << text.output;
    EXPECT_NE(text.output.find("[unknown-target-system]"), std::string::npos) << text.output;
}

// --sizes: one line per record, the one after the count too, with the
// folder's real size or "-" where there is no folder, spelt as the disc
// spells what it holds.
TEST(CdcheckSizes, PrintsSizeBytesBesideTheRealSize)
{
    FixtureCd cd;
    // The small letters differ from COLL on the disc, and the rows below expect the disc's
    // spelling.
    cd.m_header = "Test CD,coll,2";
    // Two bytes short of the real 106, so the two size columns differ in one row and agree in
    // Beta's.
    cd.m_alpha[kSize - 1] = "104";
    // The six commas after gamma put the 7 into field 8. The record is beyond the count of 2 and
    // has no folder, yet it gets a row.
    cd.m_after = "Gamma,gamma,,,,,,7\r\n";
    cd.WriteCatalog();
    CdcheckRun run = RunCdcheck("--sizes " + cd.RootArgument());
    // The code is 0 even though the left-out record and the wrong size are findings in a normal
    // run: this option lists and does not judge.
    EXPECT_EQ(run.exitCode, 0u) << run.output;

    std::istringstream lines(run.output);
    std::string heading;
    // The heading is read and dropped; its wording is not tested.
    std::getline(lines, heading);
    std::vector<std::string> rows;
    for (std::string line; std::getline(lines, line);) {
        std::istringstream words(line);
        std::string number, given, real, folder, name;
        // Reading word by word makes the column widths irrelevant. It works because no name or
        // folder in this fixture has a blank, which would push the later columns along.
        words >> number >> given >> real >> folder >> name;
        rows.push_back(number + " " + given + " " + real + " " + folder + " " + name);
    }
    // The last row mixes both spellings: COLL and PROGRAMS are taken from the disc, while gamma
    // does not exist there and stays as the catalog has it.
    const std::vector<std::string> want = {
        "2 104 106 COLL\\PROGRAMS\\ALPHA Alpha",
        "3 50 50 COLL\\PROGRAMS\\BETA Beta",
        "4 7 - COLL\\PROGRAMS\\gamma Gamma",
    };
    EXPECT_EQ(rows, want) << run.output;
}

// --write-sizes: the real sizes go into field 8, and every other byte of
// the catalog stays, the ones the start program never reads too.
TEST(CdcheckSizes, WritesTheCatalogWithTheRealSizes)
{
    FixtureCd cd;
    // A byte order mark in front must come through unchanged, and the records behind it must still
    // be found.
    cd.m_header = "\xEF\xBB\xBFTest CD,COLL,2";
    // The blank and the word belong to the field, so the whole of it has to be replaced, not just
    // the digits.
    cd.m_alpha[kSize - 1] = " 104 bytes";
    // An empty line, a record that ends without a carriage return and text behind a 0x1A byte.
    // Each of the last two has a number in field 8, 1 and 2, that would change if the program went
    // on too far.
    cd.m_after = "\r\nNot read,NOTREAD,,,,,,1\n\x1A tail,,,,,,,2";
    cd.WriteCatalog();
    // Taken now, because the field is changed further down and Catalog would then give the new
    // text.
    const std::string before = cd.Catalog();
    const std::string copy = cd.Outside() + "SIZES.DAT";

    CdcheckRun run = RunCdcheck("--write-sizes \"" + copy + "\" " + cd.RootArgument());
    EXPECT_EQ(run.exitCode, 0u) << run.output;
    EXPECT_EQ(run.output, "");
    // Changes only the fixture's fields, not the file on the disc. Catalog then gives the expected
    // copy, with 106 in place of the old field and each other byte as before.
    cd.m_alpha[kSize - 1] = "106";
    EXPECT_EQ(ReadFileAt(copy), cd.Catalog());
    // The catalog on the CD itself must still hold the old size: the option writes a copy and
    // leaves its source alone.
    EXPECT_EQ(ReadFileAt(cd.PathOf("INSTALL.DAT")), before);
}

// Whatever name reaches the catalog, it is left as it is and the run fails.
TEST(CdcheckSizes, NeverWritesOverTheCatalogItRead)
{
    FixtureCd cd;
    // A wrong size makes an overwrite visible. With the right one, a rewritten catalog would have
    // the same bytes and the comparison below would pass.
    cd.m_alpha[kSize - 1] = "104";
    cd.WriteCatalog();
    const std::string before = cd.Catalog();
    // Gives the same file a second name that no comparison of paths can connect with INSTALL.DAT;
    // only the file's identity shows it. The file system of the temporary folder has to support
    // hard links.
    ASSERT_TRUE(::CreateHardLinkA(cd.PathOf("LINK.DAT").c_str(), cd.PathOf("INSTALL.DAT").c_str(), nullptr));
    const struct {
        const char* file;
        // The names are relative, so the current folder decides which file they reach.
        bool inRoot;  // run with the CD root as the current folder
    } names[] = {
        {"INSTALL.DAT", true},
        {"install.dat", true},
        {".\\COLL\\..\\INSTALL.DAT", true},
        {"My CD\\INSTALL.DAT", false},
        {"LINK.DAT", true},
    };
    // All names are tried on the same fixture, which works only as long as the catalog is
    // unchanged after each.
    for (const auto& name : names) {
        SCOPED_TRACE(name.file);
        CdcheckRun run = RunCdcheck(std::string("--write-sizes ") + name.file + " " + cd.RootArgument(),
                                    name.inRoot ? cd.Root() : cd.Outside());
        EXPECT_EQ(run.exitCode, 2u);
        // The exit code alone would not do, since a program could fail after it had already
        // emptied or replaced the file.
        EXPECT_EQ(ReadFileAt(cd.PathOf("INSTALL.DAT")), before);
    }
}

}  // namespace
