#include "cdcheck/CdChecker.h"

#include <algorithm>
#include <cstdint>
#include <memory>

#include "actions/CommandLines.h"
#include "catalog/ActionStates.h"
#include "catalog/TextFile.h"
#include "catalog/TextLines.h"
#include "cdcheck/CatalogCheck.h"
#include "cdcheck/CdFiles.h"
#include "cdcheck/PictureVerdict.h"
#include "cdcheck/RootFiles.h"
#include "imaging/ButtonFaces.h"
#include "paths/Paths.h"
#include "resources/Placements.h"

namespace {

// A folder's real size may differ from its SizeBytes by this share.
constexpr uint64_t kSizeTolerancePercent = 1;

int CompareNamesAsWindows(const std::string& a, const std::string& b) { return SystemCdFiles().CompareNames(a, b); }

bool IsExistingFile(const std::string& path) { return SystemCdFiles().IsFile(path); }

std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

// Whether a catalog field can name a file at all: a device name opens the
// device, and the catalog check reports it.
bool Openable(const std::string& path) { return DeviceNameIn(path).empty(); }

// A name as the system compares file names, ignoring case.
std::string Folded(const std::string& name) { return SystemCdFiles().Folded(name); }

// The names in one folder, "." and ".." left out; `folders` gets the
// subfolders among them.
std::vector<std::string> FolderEntries(const std::string& folder, std::vector<bool>& folders)
{
    std::vector<std::pair<std::string, bool>> found;
    std::vector<FolderEntry> entries;
    SystemCdFiles().List(folder, entries);
    for (const FolderEntry& entry : entries)
        found.emplace_back(entry.name, entry.isFolder);
    // By the name as the system compares it, then as it is written, so
    // that the report does not depend on the order of the listing.
    std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) {
        const std::string x = Folded(a.first), y = Folded(b.first);
        return x != y ? x < y : a.first < b.first;
    });
    std::vector<std::string> names;
    folders.clear();
    for (auto& [name, isFolder] : found) {
        names.push_back(name);
        folders.push_back(isFolder);
    }
    return names;
}

// Whether a part of a path is one that FindFirstFileA may read as another
// name: a wildcard matches others, and a trailing blank or dot is cut off.
bool LooksUpAsItself(const std::string& part)
{
    return !part.empty() && part != "." && part != ".." && part.find_first_of("*?") == std::string::npos &&
           part.back() != ' ' && part.back() != '.';
}

// `relative`, below `root`, as the disc spells it: the program's own names
// (images\screen1.bmp, IMAGES\spa...) and the catalog's may differ in case
// from the folder's, and a report naming one folder two ways misleads.
// From the first part that is not there, or cannot be looked up as it is,
// the rest stays as given.
std::string DiscSpelling(const std::string& root, const std::string& relative)
{
    if (relative.empty() || relative[0] == '\\' || relative.find(':') != std::string::npos)
        return relative;
    std::string spelt, path = root;
    for (size_t start = 0; start <= relative.size();) {
        const size_t end = std::min(relative.find('\\', start), relative.size());
        const std::string part = relative.substr(start, end - start);
        std::string name;
        if (!LooksUpAsItself(part) || !SystemCdFiles().FindName(path + "\\" + part, name))
            return spelt + relative.substr(start);
        spelt += name;
        if (end < relative.size())
            spelt += '\\';
        path += "\\" + part;
        start = end + 1;
    }
    return spelt;
}

// As the start program reads it: the text ends where a read fails.
bool ReadCatalogBytes(const std::string& root, std::string& bytes)
{
    uint64_t length = 0;
    return SystemCdFiles().Read(JoinPath(root, kCatalogFile), SIZE_MAX, bytes, length);
}

class CdChecker {
public:
    explicit CdChecker(const std::string& root) : m_root(root) {}

    Findings Run()
    {
        CheckCatalog();
        CheckRootFiles();
        CheckScreenPicture(kCatalogScreenPicture);
        CheckScreenPicture(kProgramScreenPicture);
        for (const ButtonFaceSet& set : kButtonFaceSets)
            for (char face : kButtonFaces)
                CheckFace(ButtonFaceFile(set.prefix, face), set.button);
        // Before the case clashes, which name what the listings hold.
        for (Finding& finding : m_findings)
            finding.file = Spelt(finding.file);
        CheckCaseClashes(m_root);
        return std::move(m_findings);
    }

private:
    void Add(Severity severity, const char* kind, const std::string& file, int line, std::string message)
    {
        m_findings.push_back(Finding{severity, kind, file, line, std::move(message)});
    }

    std::string FullPath(const std::string& relative) const { return JoinPath(m_root, relative); }
    std::string Spelt(const std::string& relative) const { return DiscSpelling(m_root, relative); }
    // The part of a path built from the root that follows the root.
    std::string Relative(const std::string& full) const
    {
        return full.compare(0, m_root.size() + 1, m_root + "\\") == 0 ? full.substr(m_root.size() + 1) : full;
    }

    void CheckCatalog()
    {
        std::string bytes;
        if (!ReadCatalogBytes(m_root, bytes)) {
            Add(Severity::Error, "no-catalog", kCatalogFile, 0,
                std::string(kCatalogMissingText) + ": there is no " + kCatalogFile + " in " + m_root);
            return;
        }
        CatalogCheck check = CheckCatalogText(bytes, CompareNamesAsWindows);
        m_findings.insert(m_findings.end(), check.findings.begin(), check.findings.end());
        const std::string& collection = check.catalog.Header.CollectionFolder;
        if (Openable(collection)) {
            for (size_t i = 0; i < check.catalog.Programs.size(); ++i)
                CheckRecordFiles(collection, check.catalog.Programs[i], check.recordLines[i], Severity::Error);
            // A left-out record's files are what the user would meet once the count is mended.
            for (size_t i = 0; i < check.leftOut.size(); ++i)
                CheckRecordFiles(collection, check.leftOut[i], check.leftOutLines[i], Severity::Warning);
        }
        // The catalog's findings by line, then those of the files its records name.
        auto files = std::stable_partition(m_findings.begin(), m_findings.end(),
                                           [](const Finding& f) { return f.file == kCatalogFile; });
        std::stable_sort(m_findings.begin(), files, [](const Finding& a, const Finding& b) { return a.line < b.line; });
    }

    // Whether a record's file below DATA\ is there to be looked into, as
    // `relative`; a file it names but that is missing is an error.
    bool NamesDataFile(const std::string& collection, const std::string& field, const char* kind, const char* what,
                       const std::string& name, int line, Severity severity, std::string& relative)
    {
        if (field.empty() || !Openable(field))
            return false;
        relative = Relative(CdDataFile(m_root, collection, field));
        if (IsExistingFile(FullPath(relative)))
            return true;
        Add(severity, kind, kCatalogFile, line, name + ": " + what + " " + Spelt(relative) + " is missing");
        return false;
    }

    // A field the program starts, found in its folder as the program finds
    // it: the field's words joined, shortest first. Missing when none is
    // there; a warning when a shorter name shadows a longer one that the
    // folder also holds, since the shorter is the one that starts.
    void CheckStartedFile(const std::string& folder, const std::string& field, const char* missingKind,
                          const char* what, const std::string& name, int line, Severity severity)
    {
        FoundProgram found = FindProgram(folder, field, IsExistingFile);
        if (!IsExistingFile(found.path)) {
            Add(severity, missingKind, kCatalogFile, line,
                name + ": " + what + " " + Spelt(Relative(found.path)) + " is missing");
            return;
        }
        bool pastFound = false;
        for (const ProgramField& candidate : ProgramCandidates(field)) {
            std::string path = JoinPath(folder, candidate.file);
            if (!pastFound) {
                pastFound = path == found.path;
                continue;
            }
            if (IsExistingFile(path)) {
                Add(Severity::Warning, "blank-in-program-file", kCatalogFile, line,
                    name + ": " + what + " " + Quoted(field) + " starts " + Spelt(Relative(found.path)) +
                        " with the arguments " + Quoted(found.arguments) + ", though the folder also holds " +
                        Spelt(Relative(path)) + ": the shorter name is found first, as Windows finds it; rename one "
                        "of them");
                return;
            }
        }
    }

    // The files a record names; `severity` is that of a missing one.
    void CheckRecordFiles(const std::string& collection, const ProgramRecord& record, int line, Severity severity)
    {
        const ActionStates actions = EnabledActions(record);
        const std::string programFolder = CdProgramFolder(m_root, collection, record.Folder);
        const std::string name = Quoted(record.Name);
        const bool inFolder = Openable(record.Folder);
        if (actions.run && inFolder && Openable(SplitProgramField(record.ProgramFile).file))
            CheckStartedFile(programFolder, record.ProgramFile, "missing-program", "the program file", name, line,
                             severity);
        if (actions.install && inFolder && Openable(SplitProgramField(record.InstallFile).file))
            CheckStartedFile(CdInstallFolder(m_root, collection, record.Folder), record.InstallFile,
                             "missing-install", "the install file", name, line, severity);
        const bool started = ClassifyManual(record.ManualFile) == ManualKind::Program;
        if (actions.manual && inFolder && started && Openable(SplitProgramField(record.ManualFile).file))
            CheckStartedFile(programFolder, record.ManualFile, "missing-manual", "the manual", name, line, severity);
        if (actions.manual && inFolder && !started && Openable(record.ManualFile)) {
            std::string path = JoinPath(programFolder, record.ManualFile);
            if (!IsExistingFile(path))
                Add(severity, "missing-manual", kCatalogFile, line,
                    name + ": the manual " + Spelt(Relative(path)) + " is missing");
            else if (ClassifyManual(record.ManualFile) == ManualKind::Help)
                Add(Severity::Warning, "winhelp-manual", kCatalogFile, line,
                    name + ": the manual " + Spelt(Relative(path)) +
                        " is a WinHelp file, which Windows Vista and later cannot open: give the program a manual "
                        "that every Windows opens, such as a text, a web page or a document");
        }
        if (std::string relative; NamesDataFile(collection, record.DescriptionFile, "missing-description",
                                                "the description", name, line, severity, relative))
            CheckDescriptionLines(relative);
        if (std::string relative; NamesDataFile(collection, record.ScreenshotFile, "missing-screenshot",
                                                "the screenshot", name, line, severity, relative))
            CheckPicture(relative, "the screenshot", nullptr, severity);
        if (inFolder)
            CheckFolderSize(programFolder, record, line);
    }

    // What the CD root holds besides the catalog: the start program, the
    // AUTORUN.INF that starts it and the help files of its Help menu.
    void CheckRootFiles()
    {
        if (!IsExistingFile(FullPath(kStartProgramFile)))
            Add(Severity::Warning, "missing-start-program", kStartProgramFile, 0,
                std::string("the start program is not in the CD root: copy it there, beside ") + kCatalogFile);
        std::string bytes;
        uint64_t length = 0;
        if (!SystemCdFiles().Read(FullPath(kAutorunFile), SIZE_MAX, bytes, length)) {
            Add(Severity::Warning, "missing-autorun", kAutorunFile, 0,
                std::string("there is no ") + kAutorunFile + ", so Windows does not start " + kStartProgramFile +
                    " when the CD is put in: add one with the lines [autorun] and open=" + kStartProgramFile);
        } else {
            const AutorunCheck check = CheckAutorun(bytes);
            const std::string wanted = std::string("open=") + kStartProgramFile;
            if (check.verdict == AutorunCheck::OpensOther)
                Add(Severity::Warning, "autorun-open", kAutorunFile, check.line,
                    "open=" + check.open + " starts another program than " + kStartProgramFile + ": make it " + wanted);
            else if (check.verdict != AutorunCheck::OpensStartProgram)
                Add(Severity::Warning, "autorun-open", kAutorunFile, 0,
                    std::string(check.verdict == AutorunCheck::NoSection ? "there is no [autorun] section"
                                                                         : "the [autorun] section has no open= line") +
                        ", so Windows does not start " + kStartProgramFile + " when the CD is put in: add " +
                        (check.verdict == AutorunCheck::NoSection ? "the lines [autorun] and " : "the line ") + wanted);
        }
        CheckHelpFiles();
    }

    void CheckHelpFiles()
    {
        const std::string page = kHelpPageFile, help = kHelpFile, text = kHelpTextFile;
        const HelpVerdict verdict = JudgeHelpFiles(IsExistingFile(FullPath(help)), IsExistingFile(FullPath(page)),
                                                   IsExistingFile(FullPath(text)));
        if (verdict == HelpVerdict::Missing)
            Add(Severity::Warning, "missing-help", page, 0,
                "there is no help in the CD root: Help > Help Contents opens " + page + " in the browser, " + help +
                    " in WinHelp on Windows before Vista, or else shows " + text + " in the manual dialog; add " +
                    page + ", which every Windows opens");
        else if (verdict != HelpVerdict::Shown)
            Add(Severity::Warning, "winhelp-only", help, 0,
                "Windows Vista and later cannot show " + help + ": there Help > Help Contents opens " + page +
                    " in the browser, and the CD has none" +
                    (verdict == HelpVerdict::WinHelpElseText ? ", so they show " + text + " in the manual dialog"
                                                             : std::string()) +
                    ": add " + page + " beside " + help);
    }

    // Names in one folder that differ only in case: Windows, which compares
    // names without case, finds only one of them.
    void CheckCaseClashes(const std::string& folder)
    {
        std::vector<bool> isFolder;
        const std::vector<std::string> names = FolderEntries(folder, isFolder);
        for (size_t i = 1; i < names.size(); ++i)
            if (Folded(names[i]) == Folded(names[i - 1]))
                Add(Severity::Error, "case-clash", Relative(JoinPath(folder, names[i])), 0,
                    Quoted(names[i]) + " and " + Quoted(names[i - 1]) +
                        " differ only in case: a CD that Windows reads holds one of them");
        for (size_t i = 0; i < names.size(); ++i)
            if (isFolder[i])
                CheckCaseClashes(JoinPath(folder, names[i]));
    }

    void CheckFolderSize(const std::string& folder, const ProgramRecord& record, int line)
    {
        uint64_t real = 0;
        if (!FolderBytes(SystemCdFiles(), folder, real))
            return;
        const uint64_t given = record.SizeBytes < 0 ? 0 : static_cast<uint64_t>(record.SizeBytes);
        const uint64_t difference = real > given ? real - given : given - real;
        if (difference * 100 > real * kSizeTolerancePercent)
            Add(Severity::Warning, "size-mismatch", kCatalogFile, line,
                Quoted(record.Name) + ": SizeBytes is " + std::to_string(record.SizeBytes) + ", but " +
                    Spelt(Relative(folder)) + " holds " + std::to_string(real) +
                    " bytes: cdcheck --write-sizes FILE writes a copy of the catalog with the real sizes");
    }

    void CheckDescriptionLines(const std::string& relative)
    {
        // The part of the file the screen shows, without the note it adds.
        std::string bytes;
        uint64_t length = 0;
        if (!SystemCdFiles().Read(FullPath(relative), kMostShownTextBytes, bytes, length))
            return;
        const std::string text = TextLinesFromBytes(bytes);
        const LineMeasure& box = Box();
        int number = 0;
        for (size_t start = 0; start < text.size();) {
            size_t end = text.find("\r\n", start);
            if (end == std::string::npos)
                end = text.size();
            ++number;
            const int width = box.LineWidth(text.substr(start, end - start));
            if (width > box.TextWidth())
                Add(Severity::Warning, "wide-description-line", relative, number,
                    "the line is " + std::to_string(width) + " pixels wide, and the description box has room for " +
                        std::to_string(box.TextWidth()) + ": the start program wraps it");
            start = end + 2;
        }
    }

    const LineMeasure& Box()
    {
        if (!m_box)
            m_box = MakeLineMeasure();
        return *m_box;
    }

    // Reports a missing or refused picture; true, with its size, when the
    // start program draws it.
    bool CheckPicture(const std::string& relative, const char* purpose, PictureVerdict* drawn = nullptr,
                      Severity severity = Severity::Error)
    {
        std::string head;
        uint64_t length = 0;
        if (!SystemCdFiles().Read(FullPath(relative), kBmpHeadersBytes, head, length)) {
            Add(severity, "missing-picture", relative, 0,
                std::string(purpose) + " is missing or cannot be read, so nothing is drawn there");
            return false;
        }
        PictureVerdict verdict = JudgePicture(head, static_cast<uint32_t>(length));
        if (verdict.refusal != DibRefusal::None) {
            Add(severity, "refused-picture", relative, 0,
                std::string(purpose) + " is not drawn: " + verdict.reason);
            return false;
        }
        if (drawn)
            *drawn = verdict;
        return true;
    }

    void CheckScreenPicture(const char* relative)
    {
        PictureVerdict verdict;
        if (CheckPicture(relative, "the screen picture", &verdict) &&
            (verdict.width < kScreenPictureWidth || verdict.height < kScreenPictureHeight))
            Add(Severity::Warning, "small-screen", relative, 0,
                "the screen picture is " + std::to_string(verdict.width) + " x " + std::to_string(verdict.height) +
                    ", smaller than the " + std::to_string(kScreenPictureWidth) + " x " +
                    std::to_string(kScreenPictureHeight) + " the controls are placed for");
    }

    void CheckFace(const std::string& relative, const Placement& button)
    {
        PictureVerdict verdict;
        if (CheckPicture(relative, "the button face", &verdict) &&
            (verdict.width != button.width || verdict.height != button.height))
            Add(Severity::Warning, "face-size", relative, 0,
                "the button face is " + std::to_string(verdict.width) + " x " + std::to_string(verdict.height) +
                    ", but its button is " + std::to_string(button.width) + " x " + std::to_string(button.height) +
                    ": the button does not show it as it was drawn");
    }

    std::string m_root;
    Findings m_findings;
    std::unique_ptr<LineMeasure> m_box;  // made for the first description
};

}  // namespace

Findings CheckCd(const std::string& root) { return CdChecker(root).Run(); }

bool MeasureSizes(const std::string& root, std::string& catalogBytes, std::vector<ProgramSize>& sizes)
{
    sizes.clear();
    if (!ReadCatalogBytes(root, catalogBytes))
        return false;
    const CatalogCheck check = CheckCatalogText(catalogBytes, CompareNamesAsWindows);
    const std::string& collection = check.catalog.Header.CollectionFolder;
    auto measure = [&](const ProgramRecord& record, int line) {
        ProgramSize size;
        size.line = line;
        size.name = record.Name;
        size.sizeBytes = record.SizeBytes;
        const std::string folder = CdProgramFolder(root, collection, record.Folder);
        size.folder = DiscSpelling(root, folder.substr(std::min(folder.size(), root.size() + 1)));
        if (Openable(collection) && Openable(record.Folder) && FolderBytes(SystemCdFiles(), folder, size.realBytes))
            size.measured = true;
        sizes.push_back(size);
    };
    for (size_t i = 0; i < check.catalog.Programs.size(); ++i)
        measure(check.catalog.Programs[i], check.recordLines[i]);
    for (size_t i = 0; i < check.leftOut.size(); ++i)
        measure(check.leftOut[i], check.leftOutLines[i]);
    return true;
}
