// cdcheck: finds a CD's mistakes before it is pressed. A console program:
// the findings go to standard output, a summary and usage to standard error.
// The same on every system; cdcheck/CdFiles.h holds what differs.
#include <string>
#include <vector>

#include "catalog/CatalogReader.h"
#include "cdcheck/CdChecker.h"
#include "cdcheck/CdFiles.h"
#include "cdcheck/Findings.h"
#include "cdcheck/Options.h"
#include "cdcheck/Sizes.h"
#include "paths/Paths.h"

namespace {

constexpr int kCouldNotRun = 2;

// The CD root as the start program takes its working directory: a full
// path without a trailing backslash (D: for a drive's root). False when it
// names no folder.
bool ResolveRoot(const std::string& given, std::string& root)
{
    const std::string full = SystemCdFiles().FullPath(given);
    if (full.empty() || !SystemCdFiles().IsFolder(full))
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

// --sizes and --write-sizes: the sizes table, and the catalog with the real
// sizes in a file of its own.
int ReportSizes(const Options& options, const std::string& root)
{
    const std::string catalog = JoinPath(root, kCatalogFile);
    std::string bytes;
    std::vector<ProgramSize> sizes;
    if (!MeasureSizes(root, bytes, sizes)) {
        WriteError("cdcheck: there is no " + catalog + "\r\n");
        return kCouldNotRun;
    }
    if (options.sizes)
        WriteOutput(SizesTable(sizes));
    if (options.writeSizes.empty())
        return 0;
    if (SystemCdFiles().SameFile(options.writeSizes, catalog)) {
        WriteError("cdcheck: " + options.writeSizes + " is the catalog " + catalog +
                       ", which is never written over: name another file\r\n");
        return kCouldNotRun;
    }
    size_t changed = 0;
    const std::string written = CatalogWithSizes(bytes, sizes, changed);
    std::string why;
    if (!SystemCdFiles().Write(options.writeSizes, written, why)) {
        WriteError("cdcheck: " + options.writeSizes + " cannot be written: " + why + "\r\n");
        return kCouldNotRun;
    }
    WriteError("cdcheck: wrote " + options.writeSizes + ", the catalog with the real sizes: " +
                   Plural(changed, "size") + " changed\r\n");
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    std::vector<std::string> arguments(argv + 1, argv + argc);
    Options options = ParseOptions(arguments);
    if (!options.problem.empty()) {
        WriteError("cdcheck: " + options.problem + "\r\n" + kUsage);
        return kCouldNotRun;
    }
    if (options.help) {
        WriteOutput(kUsage);
        return 0;
    }
    std::string root;
    if (!ResolveRoot(options.root, root)) {
        WriteError("cdcheck: " + options.root + " is not a folder\r\n");
        return kCouldNotRun;
    }

    if (options.sizes || !options.writeSizes.empty())
        return ReportSizes(options, root);

    Findings findings = CheckCd(root);
    const int exitCode = ExitCodeFor(findings);
    const Findings shown = options.quiet ? ErrorsOnly(findings) : findings;
    if (options.json) {
        WriteOutput(FindingsJson(root, shown));
    } else {
        std::string text;
        for (const Finding& finding : shown)
            text += FindingLine(finding) + "\r\n";
        WriteOutput(text);
        size_t errors = ErrorsOnly(findings).size();
        WriteError("cdcheck: " + root + ": " + Plural(errors, "error") + ", " +
                       Plural(findings.size() - errors, "warning") + "\r\n");
    }
    return exitCode;
}
