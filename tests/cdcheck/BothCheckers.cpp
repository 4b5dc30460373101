/*
 * Starts the Windows checker and the native one on the same CD and turns each run into tagged
 * lines and an exit code that can be compared directly. Each runner sends the program's output to
 * files in the scratch folder, waits for the end, and hands the texts to Collected, which swaps
 * the CD's path for ROOT and splits them into lines. A runner that returns early leaves ran false,
 * so the comparison checks that before it looks at anything else. The output files have fixed
 * names in the scratch folder, so runs that share one must follow each other.
 */
#include "BothCheckers.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <cstdlib>

#include "common/DriveMapping.h"
#include "common/HostPath.h"
#include "common/TempFolder.h"

namespace {

// Applies to each run by itself: it bounds the wait on the Windows process and the polling for the
// native one.
constexpr DWORD kMostRunMs = 60000;

void Replace(std::string& text, const std::string& what, const std::string& with)
{
    // With nothing to look for, find would match at each position and the loop would never end.
    if (what.empty())
        return;
    // The search goes on behind the inserted text, so a replacement that contains the searched
    // text is not replaced again.
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
        text.replace(at, what.size(), with);
}

void AddLines(std::vector<std::string>& lines, const char* stream, const std::string& text)
{
    // A last line counts with or without its line end, and a final line end adds no empty line
    // after it. An empty line in the middle is kept, so the two outputs must agree on those too.
    for (size_t start = 0; start < text.size();) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos)
            end = text.size();
        std::string line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        lines.push_back(stream + line);
        start = end + 1;
    }
}

CheckerRun Collected(const std::string& out, const std::string& err, const std::vector<std::string>& roots)
{
    CheckerRun run;
    run.ran = true;
    std::string texts[2] = {out, err};
    for (std::string& text : texts)
        for (const std::string& root : roots)
            Replace(text, root, "ROOT");
    AddLines(run.lines, "out: ", texts[0]);
    AddLines(run.lines, "err: ", texts[1]);
    return run;
}

HANDLE InheritedFile(const std::string& path)
{
    // The child can write through the handle only if it is inheritable. CREATE_ALWAYS empties what
    // an earlier run left under the same name.
    SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
    return ::CreateFileA(path.c_str(), GENERIC_WRITE, FILE_SHARE_READ, &inherit, CREATE_ALWAYS, 0, nullptr);
}

// The root as cdcheck --json writes it.
std::string JsonEscaped(const std::string& text)
{
    std::string escaped;
    for (char c : text)
        escaped += c == '\\' ? std::string("\\\\") : std::string(1, c);
    return escaped;
}

}  // namespace

CheckerRun RunWindowsChecker(const std::string& options, const std::string& root, const std::string& scratch)
{
    const std::string program = PathFromEnvironment("CDCHECK_EXE");
    const std::string outPath = scratch + "\\windows.out", errPath = scratch + "\\windows.err";
    HANDLE out = InheritedFile(outPath), err = InheritedFile(errPath);
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = ::GetStdHandle(STD_INPUT_HANDLE);
    startup.hStdOutput = out;
    startup.hStdError = err;
    std::string commandLine = "\"" + program + "\" " + options + " \"" + root + "\"";
    PROCESS_INFORMATION process{};
    const bool started = !program.empty() && out != INVALID_HANDLE_VALUE && err != INVALID_HANDLE_VALUE &&
                         ::CreateProcessA(nullptr, &commandLine[0], nullptr, nullptr, TRUE, 0, nullptr, nullptr,
                                          &startup, &process);
    // A started child holds its own inherited handles, so these are closed whether or not it
    // started.
    for (HANDLE file : {out, err})
        if (file != INVALID_HANDLE_VALUE)
            ::CloseHandle(file);
    CheckerRun run;
    if (!started)
        return run;
    // Keeps this value when the wait runs out, though ran is true by then.
    DWORD exitCode = 0xFFFFFFFF;
    if (::WaitForSingleObject(process.hProcess, kMostRunMs) == WAIT_OBJECT_0)
        ::GetExitCodeProcess(process.hProcess, &exitCode);
    ::CloseHandle(process.hThread);
    ::CloseHandle(process.hProcess);
    // As the program writes it: a full path.
    char full[MAX_PATH];
    const DWORD length = ::GetFullPathNameA(root.c_str(), MAX_PATH, full, nullptr);
    const std::string written = length > 0 && length < MAX_PATH ? std::string(full, length) : root;
    // JSON doubles each backslash, so C:\CD stands there as C:\\CD. Both spellings have to become
    // ROOT.
    run = Collected(ReadFileAt(outPath), ReadFileAt(errPath), {JsonEscaped(written), written});
    run.exitCode = exitCode;
    return run;
}

CheckerRun RunNativeChecker(const std::string& options, const std::string& root, const std::string& scratch)
{
    // Beside build/win32/cdcheck.exe: build/host/cdcheck.
    const std::string exe = UnixPath(PathFromEnvironment("CDCHECK_EXE"));
    // The inner rfind finds the slash before the file name, the outer one the slash before its
    // folder: /b/win32/cdcheck.exe is cut to /b and becomes /b/host/cdcheck.
    const std::string native = exe.substr(0, exe.rfind('/', exe.rfind('/') - 1)) + "/host/cdcheck";
    const std::string unixRoot = UnixPath(root), unixScratch = UnixPath(scratch);
    CheckerRun run;
    if (exe.empty() || unixRoot.empty() || unixScratch.empty() || !FileExists(WindowsPath(native)))
        return run;
    // Wine starts a Unix program but gives no handle to wait on: the shell
    // writes the exit code last, under its final name.
    const std::string done = scratch + "\\native.rc";
    ::DeleteFileA(done.c_str());
    // The outputs are named relative to the scratch folder, which the shell enters first. The
    // single quotes keep paths with blanks whole.
    std::string command = "/bin/sh -c \"cd '" + unixScratch + "' && '" + native + "' " + options + " '" + unixRoot +
                          "' >native.out 2>native.err; echo $? >native.rc.part; mv native.rc.part native.rc\"";
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    if (!::CreateProcessA("Z:\\bin\\sh", &command[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                          &process))
        return run;
    if (process.hProcess)
        ::CloseHandle(process.hProcess);
    if (process.hThread)
        ::CloseHandle(process.hThread);
    // The signed difference stays right when the tick count wraps: a deadline of 0x10 seen from
    // 0xFFFFFFF0 is still 32 ms away.
    const DWORD deadline = ::GetTickCount() + kMostRunMs;
    while (!FileExists(done) && static_cast<LONG>(deadline - ::GetTickCount()) > 0)
        ::Sleep(20);
    if (!FileExists(done))
        return run;
    run = Collected(ReadFileAt(scratch + "\\native.out"), ReadFileAt(scratch + "\\native.err"), {unixRoot});
    // The file holds the number and the line end from echo, where strtoul stops.
    run.exitCode = std::strtoul(ReadFileAt(done).c_str(), nullptr, 10);
    return run;
}

void ExpectBothCheckersAgree(const std::string& root, const std::string& scratch)
{
    for (const char* options : {"", "--json", "--quiet", "--sizes"}) {
        SCOPED_TRACE(std::string("cdcheck ") + options);
        const CheckerRun windows = RunWindowsChecker(options, root, scratch);
        const CheckerRun native = RunNativeChecker(options, root, scratch);
        // A failed ASSERT leaves only this function; the calling test runs on after it.
        ASSERT_TRUE(windows.ran) << "cdcheck.exe did not start";
        ASSERT_TRUE(native.ran) << "build/host/cdcheck did not run: build it with scripts/host.sh";
        EXPECT_EQ(native.lines, windows.lines);
        EXPECT_EQ(native.exitCode, windows.exitCode);
    }
    // --write-sizes: each writes a file of its own, named FILE in the lines,
    // and the two hold the same bytes. The native program runs in `scratch`.
    SCOPED_TRACE("cdcheck --write-sizes FILE");
    const std::string windowsFile = scratch + "\\windows.dat", nativeFile = "native.dat";
    CheckerRun windows = RunWindowsChecker("--write-sizes \"" + windowsFile + "\"", root, scratch);
    CheckerRun native = RunNativeChecker("--write-sizes " + nativeFile, root, scratch);
    ASSERT_TRUE(windows.ran && native.ran);
    for (std::string& line : windows.lines)
        Replace(line, windowsFile, "FILE");
    for (std::string& line : native.lines)
        Replace(line, nativeFile, "FILE");
    EXPECT_EQ(native.lines, windows.lines);
    EXPECT_EQ(native.exitCode, windows.exitCode);
    EXPECT_EQ(ReadFileAt(scratch + "\\" + nativeFile), ReadFileAt(windowsFile));
    // Two files that are both absent would compare equal above, so a successful run must also have
    // left a real one.
    if (windows.exitCode == 0) {
        EXPECT_NE(ReadFileAt(windowsFile), "<missing>");
    }
}
