#include "cdcheck/CdChecker.h"

#include <windows.h>

#include <algorithm>
#include <cstdint>
#include <memory>

#include "actions/CommandLines.h"
#include "catalog/TextFile.h"
#include "cdcheck/CatalogCheck.h"
#include "cdcheck/DescriptionBox.h"
#include "cdcheck/PictureVerdict.h"
#include "copies/FileList.h"
#include "copies/TreeWork.h"
#include "framework/File.h"
#include "imaging/PictureButton.h"
#include "screens/ActionStates.h"
#include "screens/Placements.h"

namespace {

// A folder's real size may differ from its SizeBytes by this share.
constexpr uint64_t kSizeTolerancePercent = 1;

int CompareNamesAsWindows(const std::string& a, const std::string& b) { return ::lstrcmpiA(a.c_str(), b.c_str()); }

bool IsFile(const std::string& path)
{
    DWORD attributes = ::GetFileAttributesA(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

// What a process start finds: the system adds .exe to a file name
// without an extension.
bool IsStartableFile(const std::string& path)
{
    if (IsFile(path))
        return true;
    size_t name = path.find_last_of("\\/:");
    return path.find('.', name == std::string::npos ? 0 : name) == std::string::npos && IsFile(path + ".exe");
}

std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

class CdChecker {
public:
    explicit CdChecker(const std::string& root) : m_root(root) {}

    Findings Run()
    {
        CheckCatalog();
        CheckScreenPicture(kCatalogScreenPicture);
        CheckScreenPicture(kProgramScreenPicture);
        for (const ButtonFaceSet& set : kButtonFaceSets)
            for (char face : kButtonFaces)
                CheckFace(ButtonFacePath(set.prefix, face), set.button);
        return std::move(m_findings);
    }

private:
    void Add(Severity severity, const char* kind, const std::string& file, int line, std::string message)
    {
        m_findings.push_back(Finding{severity, kind, file, line, std::move(message)});
    }

    std::string FullPath(const std::string& relative) const { return m_root + "\\" + relative; }
    // The part of a path built from the root that follows the root.
    std::string Relative(const std::string& full) const
    {
        return full.compare(0, m_root.size() + 1, m_root + "\\") == 0 ? full.substr(m_root.size() + 1) : full;
    }

    void CheckCatalog()
    {
        CStdioFile file;
        if (!file.OpenForReading(FullPath(kCatalogFile))) {
            Add(Severity::Error, "no-catalog", kCatalogFile, 0,
                std::string(kCatalogMissingText) + ": there is no " + kCatalogFile + " in " + m_root);
            return;
        }
        std::string bytes;
        try {
            file.ReadToEnd(bytes);
        } catch (const CFileException&) {
            // As the start program does: the text ends where the read failed.
        }
        CatalogCheck check = CheckCatalogText(bytes, CompareNamesAsWindows);
        m_findings.insert(m_findings.end(), check.findings.begin(), check.findings.end());
        for (size_t i = 0; i < check.catalog.Programs.size(); ++i)
            CheckRecordFiles(check.catalog.Header.CollectionFolder, check.catalog.Programs[i], check.recordLines[i]);
        // The catalog's findings by line, then those of the files its records name.
        auto files = std::stable_partition(m_findings.begin(), m_findings.end(),
                                           [](const Finding& f) { return f.file == kCatalogFile; });
        std::stable_sort(m_findings.begin(), files, [](const Finding& a, const Finding& b) { return a.line < b.line; });
    }

    // Whether a record's file below DATA\ is there to be looked into, as
    // `relative`; a file it names but that is missing is an error.
    bool NamesDataFile(const std::string& collection, const std::string& field, const char* kind, const char* what,
                       const std::string& name, int line, std::string& relative)
    {
        if (field.empty())
            return false;
        relative = DataFilePath(collection, field);
        if (IsFile(FullPath(relative)))
            return true;
        Add(Severity::Error, kind, kCatalogFile, line, name + ": " + what + " " + relative + " is missing");
        return false;
    }

    void CheckRecordFiles(const std::string& collection, const ProgramRecord& record, int line)
    {
        const ActionStates actions = EnabledActions(record);
        const std::string programFolder = ProgramFolderPath(m_root, collection, record.Folder);
        const std::string name = Quoted(record.Name);
        if (actions.run) {
            std::string path = JoinPath(programFolder, SplitProgramField(record.ProgramFile).file);
            if (!IsStartableFile(path))
                Add(Severity::Error, "missing-program", kCatalogFile, line,
                    name + ": the program file " + Relative(path) + " is missing");
        }
        if (actions.install) {
            std::string folder = InstallFolderPath(m_root, collection, record.Folder);
            std::string path = JoinPath(folder, SplitProgramField(record.InstallFile).file);
            if (!IsStartableFile(path))
                Add(Severity::Error, "missing-install", kCatalogFile, line,
                    name + ": the install file " + Relative(path) + " is missing");
        }
        if (actions.manual) {
            const bool started = ClassifyManual(record.ManualFile) == ManualKind::Program;
            std::string path =
                JoinPath(programFolder, started ? SplitProgramField(record.ManualFile).file : record.ManualFile);
            if (!(started ? IsStartableFile(path) : IsFile(path)))
                Add(Severity::Error, "missing-manual", kCatalogFile, line,
                    name + ": the manual " + Relative(path) + " is missing");
        }
        if (std::string relative; NamesDataFile(collection, record.DescriptionFile, "missing-description",
                                                "the description", name, line, relative))
            CheckDescriptionLines(relative);
        if (std::string relative; NamesDataFile(collection, record.ScreenshotFile, "missing-screenshot",
                                                "the screenshot", name, line, relative))
            CheckPicture(relative, "the screenshot");
        CheckFolderSize(programFolder, record, line);
    }

    void CheckFolderSize(const std::string& folder, const ProgramRecord& record, int line)
    {
        FileList files;
        if (!CollectFiles(files, folder))
            return;
        const uint64_t real = files.TotalBytes();
        const uint64_t given = record.SizeBytes < 0 ? 0 : static_cast<uint64_t>(record.SizeBytes);
        const uint64_t difference = real > given ? real - given : given - real;
        if (difference * 100 > real * kSizeTolerancePercent)
            Add(Severity::Warning, "size-mismatch", kCatalogFile, line,
                Quoted(record.Name) + ": SizeBytes is " + std::to_string(record.SizeBytes) + ", but " +
                    Relative(folder) + " holds " + std::to_string(real) + " bytes");
    }

    void CheckDescriptionLines(const std::string& relative)
    {
        std::string text;
        if (!LoadTextLines(FullPath(relative), text))
            return;
        const std::string cutNote = TextCutNote();
        if (text.size() >= cutNote.size() && text.compare(text.size() - cutNote.size(), cutNote.size(), cutNote) == 0)
            text.resize(text.size() - cutNote.size());
        const DescriptionBox& box = Box();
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

    const DescriptionBox& Box()
    {
        if (!m_box)
            m_box = std::make_unique<DescriptionBox>();
        return *m_box;
    }

    // Reports a missing or refused picture; true, with its size, when the
    // start program draws it.
    bool CheckPicture(const std::string& relative, const char* purpose, PictureVerdict* drawn = nullptr)
    {
        CFile file;
        if (!file.Open(FullPath(relative), CFile::modeRead)) {
            Add(Severity::Error, "missing-picture", relative, 0,
                std::string(purpose) + " is missing or cannot be read, so nothing is drawn there");
            return false;
        }
        std::string head(kBmpHeadersBytes, '\0');
        try {
            head.resize(file.Read(&head[0], static_cast<UINT>(head.size())));
        } catch (const CFileException&) {
            head.clear();
        }
        PictureVerdict verdict = JudgePicture(head, file.GetLength());
        if (verdict.refusal != DibRefusal::None) {
            Add(Severity::Error, "refused-picture", relative, 0,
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
    std::unique_ptr<DescriptionBox> m_box;  // made for the first description
};

}  // namespace

Findings CheckCd(const std::string& root) { return CdChecker(root).Run(); }
