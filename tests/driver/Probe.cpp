#include "driver/Probe.h"

#include <tlhelp32.h>

#include <fstream>
#include <sstream>

#include "driver/ProgramDriver.h"

std::string ProbeProgramPath()
{
    char self[MAX_PATH] = {};
    ::GetModuleFileNameA(nullptr, self, MAX_PATH);
    std::string path = self;
    return path.substr(0, path.find_last_of('\\') + 1) + "probe.exe";
}

ProbeLog::ProbeLog(const std::string& folder) : m_path(folder + "probe.log"), m_gate(folder + "probe.gate")
{
    ::DeleteFileA(m_path.c_str());
    ::SetEnvironmentVariableA("PROBE_LOG", m_path.c_str());
    ::SetEnvironmentVariableA("PROBE_GATE", nullptr);
}

ProbeLog::~ProbeLog()
{
    OpenGate();  // lets a waiting probe end
    ::SetEnvironmentVariableA("PROBE_LOG", nullptr);
    ::SetEnvironmentVariableA("PROBE_GATE", nullptr);
}

std::vector<ProbeRun> ProbeLog::Runs() const
{
    std::vector<ProbeRun> runs;
    std::ifstream file(m_path, std::ios::binary);
    ProbeRun run;
    for (std::string line; std::getline(file, line);) {
        if (line == "end") {
            runs.push_back(run);
            run = ProbeRun();
        } else if (line.rfind("exe=", 0) == 0) {
            run.exe = line.substr(4);
        } else if (line.rfind("cwd=", 0) == 0) {
            run.cwd = line.substr(4);
        } else if (line.rfind("cmd=", 0) == 0) {
            run.commandLine = line.substr(4);
        } else if (line.rfind("flags=", 0) == 0) {
            run.startFlags = static_cast<DWORD>(std::stoul(line.substr(6)));
        } else if (line.rfind("show=", 0) == 0) {
            run.showWindow = static_cast<WORD>(std::stoul(line.substr(5)));
        } else if (line.rfind("arg=", 0) == 0) {
            run.args.push_back(line.substr(4));
        }
    }
    return runs;
}

bool ProbeLog::WaitForRuns(size_t count, DWORD timeoutMs) const
{
    return WaitUntil([&] { return Runs().size() >= count; }, timeoutMs);
}

void ProbeLog::CloseGate()
{
    ::DeleteFileA(m_gate.c_str());
    ::SetEnvironmentVariableA("PROBE_GATE", m_gate.c_str());
}

void ProbeLog::OpenGate()
{
    std::ofstream(m_gate) << "open\n";
}

namespace {

std::vector<DWORD> ProcessIdsNamed(const std::string& fileName)
{
    std::vector<DWORD> ids;
    HANDLE snapshot = ::CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
    if (snapshot == INVALID_HANDLE_VALUE)
        return ids;
    PROCESSENTRY32 entry{};
    entry.dwSize = sizeof entry;
    for (BOOL more = ::Process32First(snapshot, &entry); more; more = ::Process32Next(snapshot, &entry))
        if (lstrcmpiA(entry.szExeFile, fileName.c_str()) == 0)
            ids.push_back(entry.th32ProcessID);
    ::CloseHandle(snapshot);
    return ids;
}

}  // namespace

int ProcessesNamed(const std::string& fileName) { return static_cast<int>(ProcessIdsNamed(fileName).size()); }

void EndProcessesNamed(const std::string& fileName)
{
    for (DWORD id : ProcessIdsNamed(fileName))
        if (HANDLE process = ::OpenProcess(PROCESS_TERMINATE | SYNCHRONIZE, FALSE, id)) {
            ::TerminateProcess(process, 0);
            ::WaitForSingleObject(process, 10000);
            ::CloseHandle(process);
        }
}
