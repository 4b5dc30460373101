// cdcheck: finds a CD's mistakes before it is pressed. A console program:
// the findings go to standard output, a summary and usage to standard error.
#include <windows.h>

#include <algorithm>
#include <string>
#include <vector>

#include "catalog/CatalogReader.h"
#include "cdcheck/CdChecker.h"
#include "cdcheck/Findings.h"
#include "cdcheck/Options.h"
#include "cdcheck/Sizes.h"
#include "copies/TreeWork.h"
#include "framework/File.h"
#include "framework/FileSystem.h"
#include "framework/Handle.h"
#include "resources/Messages.h"

namespace {

constexpr int kCouldNotRun = 2;

void Write(DWORD stream, const std::string& text)
{
    HANDLE handle = ::GetStdHandle(stream);
    if (handle == nullptr || handle == INVALID_HANDLE_VALUE)
        return;
    for (size_t done = 0; done < text.size();) {
        DWORD written = 0;
        const DWORD chunk = static_cast<DWORD>(std::min<size_t>(text.size() - done, 1u << 16));
        if (!::WriteFile(handle, text.data() + done, chunk, &written, nullptr) || written == 0)
            return;
        done += written;
    }
}

// The CD root as the start program takes its working directory: a full
// path without a trailing backslash (D: for a drive's root). False when it
// names no folder.
bool ResolveRoot(const std::string& given, std::string& root)
{
    char full[MAX_PATH];
    DWORD length = ::GetFullPathNameA(given.c_str(), MAX_PATH, full, nullptr);
    if (length == 0 || length >= MAX_PATH)
        return false;
    if (!IsExistingFolder(full))
        return false;
    root = full;
    while (root.size() > 2 && (root.back() == '\\' || root.back() == '/'))
        root.pop_back();
    return true;
}

std::string Plural(size_t count, const char* word)
{
    return std::to_string(count) + " " + word + (count == 1 ? "" : "s");
}

std::string FullPathOf(const std::string& path)
{
    char full[MAX_PATH];
    const DWORD length = ::GetFullPathNameA(path.c_str(), MAX_PATH, full, nullptr);
    return length == 0 || length >= MAX_PATH ? path : std::string(full);
}

// Whether two paths name one file: the same full path, ignoring case, or
// the same file of the same volume (another name, another drive letter).
bool SameFile(const std::string& a, const std::string& b)
{
    if (::lstrcmpiA(FullPathOf(a).c_str(), FullPathOf(b).c_str()) == 0)
        return true;
    BY_HANDLE_FILE_INFORMATION info[2];
    const std::string* paths[2] = {&a, &b};
    for (int i = 0; i < 2; ++i) {
        CHandle file(::CreateFileA(paths[i]->c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                   nullptr, OPEN_EXISTING, 0, nullptr));
        if (!file.Valid() || !::GetFileInformationByHandle(file.Get(), &info[i]))
            return false;
    }
    return info[0].dwVolumeSerialNumber == info[1].dwVolumeSerialNumber &&
           info[0].nFileIndexHigh == info[1].nFileIndexHigh && info[0].nFileIndexLow == info[1].nFileIndexLow;
}

// --sizes and --write-sizes: the sizes table, and the catalog with the real
// sizes in a file of its own.
int ReportSizes(const Options& options, const std::string& root)
{
    const std::string catalog = root + "\\" + kCatalogFile;
    std::string bytes;
    std::vector<ProgramSize> sizes;
    if (!MeasureSizes(root, bytes, sizes)) {
        Write(STD_ERROR_HANDLE, "cdcheck: there is no " + catalog + "\r\n");
        return kCouldNotRun;
    }
    if (options.sizes)
        Write(STD_OUTPUT_HANDLE, SizesTable(sizes));
    if (options.writeSizes.empty())
        return 0;
    if (SameFile(options.writeSizes, catalog)) {
        Write(STD_ERROR_HANDLE, "cdcheck: " + options.writeSizes + " is the catalog " + catalog +
                                    ", which is never written over: name another file\r\n");
        return kCouldNotRun;
    }
    size_t changed = 0;
    const std::string written = CatalogWithSizes(bytes, sizes, changed);
    CFile file;
    CFileException error(CFileException::none, 0);
    bool done = file.Open(options.writeSizes, CFile::modeCreate | CFile::modeWrite, &error);
    if (done) {
        try {
            file.Write(written.data(), static_cast<UINT>(written.size()));
            file.Close();
        } catch (const CFileException& failed) {
            error = failed;
            done = false;
        }
    }
    if (!done) {
        Write(STD_ERROR_HANDLE, "cdcheck: " + options.writeSizes + " cannot be written: " +
                                    SystemErrorText(error.m_lOsError) + "\r\n");
        return kCouldNotRun;
    }
    Write(STD_ERROR_HANDLE, "cdcheck: wrote " + options.writeSizes + ", the catalog with the real sizes: " +
                                Plural(changed, "size") + " changed\r\n");
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    std::vector<std::string> arguments(argv + 1, argv + argc);
    Options options = ParseOptions(arguments);
    if (!options.problem.empty()) {
        Write(STD_ERROR_HANDLE, "cdcheck: " + options.problem + "\r\n" + kUsage);
        return kCouldNotRun;
    }
    if (options.help) {
        Write(STD_OUTPUT_HANDLE, kUsage);
        return 0;
    }
    std::string root;
    if (!ResolveRoot(options.root, root)) {
        Write(STD_ERROR_HANDLE, "cdcheck: " + options.root + " is not a folder\r\n");
        return kCouldNotRun;
    }

    if (options.sizes || !options.writeSizes.empty())
        return ReportSizes(options, root);

    Findings findings = CheckCd(root);
    const int exitCode = ExitCodeFor(findings);
    const Findings shown = options.quiet ? ErrorsOnly(findings) : findings;
    if (options.json) {
        Write(STD_OUTPUT_HANDLE, FindingsJson(root, shown));
    } else {
        std::string text;
        for (const Finding& finding : shown)
            text += FindingLine(finding) + "\r\n";
        Write(STD_OUTPUT_HANDLE, text);
        size_t errors = ErrorsOnly(findings).size();
        Write(STD_ERROR_HANDLE, "cdcheck: " + root + ": " + Plural(errors, "error") + ", " +
                                    Plural(findings.size() - errors, "warning") + "\r\n");
    }
    return exitCode;
}
