#include "actions/CommandLines.h"

#include <cctype>

ProgramField SplitProgramField(const std::string& field)
{
    size_t blank = field.find(' ');
    if (blank == std::string::npos)
        return {field, std::string()};
    return {field.substr(0, blank), field.substr(blank + 1)};
}

std::string JoinPath(const std::string& folder, const std::string& name) { return folder + "\\" + name; }

std::string ProgramFolderPath(const std::string& cdRoot, const std::string& collection, const std::string& folder)
{
    return cdRoot + "\\" + collection + "\\PROGRAMS\\" + folder;
}

std::string InstallFolderPath(const std::string& cdRoot, const std::string& collection, const std::string& folder)
{
    return cdRoot + "\\" + collection + "\\INSTALL\\" + folder;
}

std::string DataFilePath(const std::string& collection, const std::string& name)
{
    return collection + "\\DATA\\" + name;
}

std::string ProgramCommandLine(const std::string& folder, const std::string& field)
{
    ProgramField program = SplitProgramField(field);
    std::string commandLine = "\"" + JoinPath(folder, program.file) + "\"";
    if (!program.arguments.empty())
        commandLine += " " + program.arguments;
    return commandLine;
}

std::string QuoteArgument(const std::string& text)
{
    std::string quoted = "\"";
    size_t backslashes = 0;
    for (char c : text) {
        if (c == '\\') {
            ++backslashes;
            continue;
        }
        // Backslashes before a quote are doubled, and the quote escaped.
        quoted.append(c == '"' ? 2 * backslashes + 1 : backslashes, '\\');
        backslashes = 0;
        quoted += c;
    }
    // Backslashes before the closing quote are doubled.
    quoted.append(2 * backslashes, '\\');
    quoted += '"';
    return quoted;
}

std::string WriteCommandLine(const std::string& documentPath) { return "WRITE " + QuoteArgument(documentPath); }

std::string BrowserProgram(const std::string& openCommand)
{
    std::string program;
    for (char c : openCommand)
        if (c != '"')
            program += c;
    size_t exe = program.find(".exe");
    if (exe != std::string::npos && exe > 0)
        program.erase(exe + 4);
    for (size_t percent; (percent = program.find('%')) != std::string::npos && percent > 0;)
        program.erase(percent);
    return program;
}

std::string BrowserCommandLine(const std::string& browser, const std::string& page)
{
    std::string program = browser.empty() ? browser : "\"" + browser + "\"";
    return program + " " + QuoteArgument(page);
}

ManualKind ClassifyManual(const std::string& manualFile)
{
    std::string type = manualFile.size() > 3 ? manualFile.substr(manualFile.size() - 3) : manualFile;
    for (char& c : type)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    if (type == "BAT" || type == "COM" || type == "EXE")
        return ManualKind::Program;
    if (type == "HLP")
        return ManualKind::Help;
    if (type == "WRI" || type == "RTF" || type == "DOC")
        return ManualKind::Document;
    return ManualKind::Text;
}
