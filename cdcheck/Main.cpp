// cdcheck: finds a CD's mistakes before it is pressed. A console program:
// the findings go to standard output, a summary and usage to standard error.
#include <windows.h>

#include <algorithm>
#include <string>
#include <vector>

#include "cdcheck/CdChecker.h"
#include "cdcheck/Findings.h"
#include "cdcheck/Options.h"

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
bool ResolveRoot(std::string given, std::string& root)
{
    // "D:\" on a command line reaches us as D:" (the backslash escapes the quote).
    if (!given.empty() && given.back() == '"')
        given.pop_back();
    char full[MAX_PATH];
    DWORD length = ::GetFullPathNameA(given.c_str(), MAX_PATH, full, nullptr);
    if (length == 0 || length >= MAX_PATH)
        return false;
    DWORD attributes = ::GetFileAttributesA(full);
    if (attributes == INVALID_FILE_ATTRIBUTES || !(attributes & FILE_ATTRIBUTE_DIRECTORY))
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
