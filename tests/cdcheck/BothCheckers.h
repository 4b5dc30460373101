#pragma once
#include <string>
#include <vector>

// cdcheck.exe (CDCHECK_EXE) and the cdcheck built for the host beside it
// (build/host/cdcheck, from scripts/host.sh) run with the same options on
// the same CD, for a comparison line by line.
struct CheckerRun {
    bool ran = false;
    unsigned long exitCode = 0xFFFFFFFF;
    // "out: " before each line of standard output, then "err: " before each
    // of standard error; line ends left out, and the CD root as ROOT.
    std::vector<std::string> lines;
};

// `root` is the CD's root as cdcheck.exe is given it, a Windows path
// without its trailing backslash; `scratch` a folder outside the CD for
// the outputs. The native program is given the root's Unix path.
CheckerRun RunWindowsChecker(const std::string& options, const std::string& root, const std::string& scratch);
CheckerRun RunNativeChecker(const std::string& options, const std::string& root, const std::string& scratch);

// Runs both on the CD with each way of reporting (the findings as text,
// as JSON, the errors alone, the sizes, the catalog written with the real
// sizes) and expects the same lines, exit codes and written catalogs.
void ExpectBothCheckersAgree(const std::string& root, const std::string& scratch);
