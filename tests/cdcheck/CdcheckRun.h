#pragma once
#include <windows.h>

#include <string>
#include <vector>

#include "JsonReader.h"

// Runs the real cdcheck.exe (CDCHECK_EXE) as a child process with its
// standard output on a pipe, reads all of it and waits for the exit.
struct CdcheckRun {
    bool started = false;
    DWORD exitCode = 0xFFFFFFFF;
    std::string output;
};
CdcheckRun RunCdcheck(const std::string& arguments, const std::string& workingDirectory = std::string());

// One finding of cdcheck --json, read back.
struct ReadFinding {
    std::string severity;
    std::string kind;
    std::string file;
    int line = 0;
    std::string message;
};

// The findings of a --json output; false when it is not the JSON cdcheck writes.
bool ReadFindings(const std::string& json, std::vector<ReadFinding>& findings);
