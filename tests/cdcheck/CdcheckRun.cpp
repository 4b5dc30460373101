#include "CdcheckRun.h"

#include "common/HostPath.h"

namespace {

// Long enough for any fixture under a cold Wine.
constexpr DWORD kMostRunMs = 60000;

class OwnedHandle {
public:
    OwnedHandle() = default;
    explicit OwnedHandle(HANDLE handle) : m_handle(handle) {}
    ~OwnedHandle() { Close(); }
    OwnedHandle(const OwnedHandle&) = delete;
    OwnedHandle& operator=(const OwnedHandle&) = delete;

    HANDLE Get() const { return m_handle; }
    HANDLE* Receive() { Close(); return &m_handle; }
    void Close()
    {
        if (m_handle && m_handle != INVALID_HANDLE_VALUE)
            ::CloseHandle(m_handle);
        m_handle = nullptr;
    }

private:
    HANDLE m_handle = nullptr;
};

}  // namespace

CdcheckRun RunCdcheck(const std::string& arguments, const std::string& workingDirectory)
{
    CdcheckRun run;
    const std::string program = PathFromEnvironment("CDCHECK_EXE");
    if (program.empty())
        return run;

    SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
    OwnedHandle readEnd, writeEnd;
    if (!::CreatePipe(readEnd.Receive(), writeEnd.Receive(), &inherit, 0))
        return run;
    ::SetHandleInformation(readEnd.Get(), HANDLE_FLAG_INHERIT, 0);

    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = ::GetStdHandle(STD_INPUT_HANDLE);
    startup.hStdOutput = writeEnd.Get();
    startup.hStdError = ::GetStdHandle(STD_ERROR_HANDLE);
    std::string commandLine = "\"" + program + "\"" + (arguments.empty() ? "" : " " + arguments);
    PROCESS_INFORMATION process{};
    if (!::CreateProcessA(nullptr, &commandLine[0], nullptr, nullptr, TRUE, 0, nullptr,
                          workingDirectory.empty() ? nullptr : workingDirectory.c_str(), &startup, &process))
        return run;
    OwnedHandle processHandle(process.hProcess), threadHandle(process.hThread);
    run.started = true;
    writeEnd.Close();  // so that the read ends when the child's output does

    char buffer[4096];
    DWORD read = 0;
    while (::ReadFile(readEnd.Get(), buffer, sizeof buffer, &read, nullptr) && read > 0)
        run.output.append(buffer, read);
    if (::WaitForSingleObject(processHandle.Get(), kMostRunMs) == WAIT_OBJECT_0)
        ::GetExitCodeProcess(processHandle.Get(), &run.exitCode);
    return run;
}

bool ReadFindings(const std::string& json, std::vector<ReadFinding>& findings)
{
    JsonValue top;
    if (!JsonReader::Parse(json, top) || top.type != JsonValue::Object || !top.Has("findings") ||
        top["findings"].type != JsonValue::Array)
        return false;
    for (const JsonValue& item : top["findings"].items) {
        if (item.type != JsonValue::Object)
            return false;
        ReadFinding finding;
        for (auto [name, field] : {std::pair{"severity", &finding.severity}, std::pair{"kind", &finding.kind},
                                   std::pair{"file", &finding.file}, std::pair{"message", &finding.message}}) {
            if (!item.Has(name) || item[name].type != JsonValue::String)
                return false;
            *field = item[name].text;
        }
        if (item.Has("line")) {
            if (item["line"].type != JsonValue::Number)
                return false;
            finding.line = static_cast<int>(item["line"].number);
        }
        findings.push_back(finding);
    }
    return true;
}
