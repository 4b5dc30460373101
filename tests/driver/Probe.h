#pragma once
#include <windows.h>

#include <string>
#include <vector>

// What one start of the probe program recorded.
struct ProbeRun {
    std::string exe;          // its own path
    std::string cwd;          // its working directory
    std::string commandLine;
    std::vector<std::string> args;  // after the program
    // How it was asked to show itself: dwFlags and wShowWindow of its
    // startup information.
    DWORD startFlags = 0;
    WORD showWindow = 0;
};

// The probe program, beside the test programs.
std::string ProbeProgramPath();

// The log that probes started from now on append to (PROBE_LOG in the
// environment, which the program passes on to what it starts); a gate file
// can keep them busy (PROBE_GATE). Both are removed with the log.
class ProbeLog {
public:
    explicit ProbeLog(const std::string& folder);
    ~ProbeLog();
    ProbeLog(const ProbeLog&) = delete;
    ProbeLog& operator=(const ProbeLog&) = delete;

    // The complete records so far.
    std::vector<ProbeRun> Runs() const;
    // Waits until at least `count` records are complete.
    bool WaitForRuns(size_t count, DWORD timeoutMs = 10000) const;

    // Probes that programs started from now on start stay busy until OpenGate.
    void CloseGate();
    void OpenGate();

private:
    std::string m_path;
    std::string m_gate;
};

// How many processes run from an executable of that file name.
int ProcessesNamed(const std::string& fileName);
// Ends every process run from an executable of that file name.
void EndProcessesNamed(const std::string& fileName);
