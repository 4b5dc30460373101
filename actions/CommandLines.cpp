#include "actions/CommandLines.h"

#include <algorithm>
#include <cctype>

#include "paths/Paths.h"
#include "resources/FillIn.h"

namespace {

char AsciiUpper(char c) { return static_cast<char>(std::toupper(static_cast<unsigned char>(c))); }

// True when the last name of a path has a dot in it.
bool HasExtension(const std::string& path)
{
    size_t name = path.find_last_of("\\/");
    return path.find('.', name == std::string::npos ? 0 : name + 1) != std::string::npos;
}

bool EndsWith(const std::string& text, char c) { return !text.empty() && text.back() == c; }

}  // namespace

ProgramField SplitProgramField(const std::string& field)
{
    size_t blank = field.find(' ');
    if (blank == std::string::npos)
        return {field, std::string()};
    return {field.substr(0, blank), field.substr(blank + 1)};
}

bool LeavesItsFolder(const std::string& file)
{
    if (file.empty())
        return false;
    if (file[0] == '\\' || file[0] == '/' || (file.size() >= 2 && file[1] == ':'))
        return true;
    for (size_t start = 0; start <= file.size();) {
        size_t end = file.find_first_of("\\/", start);
        if (end == std::string::npos)
            end = file.size();
        // Windows trims a part's trailing dots and blanks, so ".. " leads up as ".." does.
        const std::string part = file.substr(start, end - start);
        if (part.find_first_not_of(". ") == std::string::npos && std::count(part.begin(), part.end(), '.') >= 2)
            return true;
        start = end + 1;
    }
    return false;
}

std::vector<ProgramField> ProgramCandidates(const std::string& field)
{
    std::vector<ProgramField> candidates;
    auto add = [&](const std::string& words, const std::string& arguments) {
        // A run of blanks splits once, at its first blank.
        if (words.empty() || EndsWith(words, ' '))
            return;
        candidates.push_back({HasExtension(words) ? words : words + ".EXE", arguments});
    };
    for (size_t blank = field.find(' '); blank != std::string::npos; blank = field.find(' ', blank + 1))
        add(field.substr(0, blank), field.substr(blank + 1));
    add(field, std::string());
    return candidates;
}

FoundProgram FindProgram(const std::string& folder, const std::string& field,
                         const std::function<bool(const std::string& path)>& isFile)
{
    std::vector<ProgramField> candidates = ProgramCandidates(field);
    for (const ProgramField& candidate : candidates) {
        std::string path = JoinPath(folder, candidate.file);
        if (isFile(path))
            return {path, candidate.arguments};
    }
    if (candidates.empty())
        return {JoinPath(folder, field), std::string()};
    // A candidate that is a start of the field had its extension there.
    for (const ProgramField& candidate : candidates)
        if (field.compare(0, candidate.file.size(), candidate.file) == 0)
            return {JoinPath(folder, candidate.file), candidate.arguments};
    return {JoinPath(folder, candidates.front().file), candidates.front().arguments};
}

std::string FoundProgramCommandLine(const FoundProgram& program)
{
    std::string commandLine = "\"" + program.path + "\"";
    if (!program.arguments.empty())
        commandLine += " " + program.arguments;
    return commandLine;
}

std::string StartFailureText(const std::string& pattern, const std::string& file, const std::string& reason)
{
    std::string text = FillIn(pattern, {file, reason});
    while (EndsWith(text, ' '))
        text.pop_back();
    if (!EndsWith(text, '.'))
        text += '.';
    return text;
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
    std::string upper = program;
    for (char& c : upper)
        c = AsciiUpper(c);
    size_t exe = upper.find(".EXE");
    if (exe != std::string::npos && exe > 0)
        program.erase(exe + 4);
    for (size_t percent; (percent = program.find('%')) != std::string::npos && percent > 0;)
        program.erase(percent);
    return program;
}

bool IsWebAddress(const std::string& page)
{
    if (page.size() >= 4) {
        std::string start = page.substr(0, 4);
        for (char& c : start)
            c = AsciiUpper(c);
        if (start == "WWW.")
            return true;
    }
    // scheme = letter *(letter / digit / "+" / "-" / ".") ":", longer than a drive letter
    if (page.empty() || !std::isalpha(static_cast<unsigned char>(page[0])))
        return false;
    size_t i = 1;
    while (i < page.size() && (std::isalnum(static_cast<unsigned char>(page[i])) || page[i] == '+' ||
                               page[i] == '-' || page[i] == '.'))
        ++i;
    return i >= 2 && i < page.size() && page[i] == ':';
}

bool IsCdPage(const std::string& page)
{
    if (page.empty() || IsWebAddress(page))
        return false;
    bool drive = page.size() >= 2 && std::isalpha(static_cast<unsigned char>(page[0])) && page[1] == ':';
    return !drive && page.compare(0, 2, "\\\\") != 0;
}

std::string WebPageArgument(const std::string& cdRoot, const std::string& page)
{
    if (IsWebAddress(page))
        return page;
    bool drive = page.size() >= 2 && std::isalpha(static_cast<unsigned char>(page[0])) && page[1] == ':';
    bool server = page.compare(0, 2, "\\\\") == 0;
    if (drive || server)
        return page;
    if (!page.empty() && page[0] == '\\')
        return cdRoot.substr(0, 2) + page;
    return JoinPath(cdRoot, page);
}

std::string BrowserCommandLine(const std::string& browser, const std::string& page)
{
    std::string program = browser.empty() ? browser : "\"" + browser + "\"";
    return program + " " + QuoteArgument(page);
}

std::string ManualType(const std::string& manualFile)
{
    std::string type = manualFile.size() > 3 ? manualFile.substr(manualFile.size() - 3) : manualFile;
    for (char& c : type)
        c = AsciiUpper(c);
    return type;
}

ManualKind ClassifyManual(const std::string& manualFile)
{
    std::string type = ManualType(manualFile);
    if (type == "BAT" || type == "COM" || type == "EXE")
        return ManualKind::Program;
    if (type == "HLP")
        return ManualKind::Help;
    if (type == "WRI" || type == "RTF" || type == "DOC")
        return ManualKind::Document;
    return ManualKind::Text;
}

std::string RegisteredOpenCommandLine(const std::string& openCommand, const std::string& path)
{
    std::string commandLine;
    bool placed = false;
    for (size_t i = 0; i < openCommand.size(); ++i) {
        char next = i + 1 < openCommand.size() ? openCommand[i + 1] : '\0';
        if (openCommand[i] != '%' || next == '\0') {
            commandLine += openCommand[i];
            continue;
        }
        if (next == '1' || next == '0' || next == 'L' || next == 'l') {
            bool quoted = EndsWith(commandLine, '"') && i + 2 < openCommand.size() && openCommand[i + 2] == '"';
            commandLine += quoted ? path : QuoteArgument(path);
            placed = true;
            ++i;
        } else if (next == '*' || (next >= '2' && next <= '9')) {
            ++i;
        } else {
            commandLine += openCommand[i];
        }
    }
    if (!placed) {
        while (EndsWith(commandLine, ' '))
            commandLine.pop_back();
        commandLine += " " + QuoteArgument(path);
    }
    return commandLine;
}

HelpChoice ChooseHelp(const HelpFiles& files, bool winHelpShowsHlpFiles)
{
    HelpWay withoutBrowser = files.text ? HelpWay::Text : HelpWay::NoBrowser;
    if (files.helpFile && winHelpShowsHlpFiles)
        return {HelpWay::HelpFile, withoutBrowser};
    if (files.webPage)
        return {HelpWay::WebPage, withoutBrowser};
    if (files.text)
        return {HelpWay::Text, withoutBrowser};
    if (files.helpFile)
        return {HelpWay::HelpFile, withoutBrowser};
    return {HelpWay::NoHelp, withoutBrowser};
}
