#include "cdcheck/RootFiles.h"

#include "catalog/CatalogReader.h"
#include "catalog/TextLines.h"

namespace {

std::string Trimmed(const std::string& text)
{
    const size_t first = text.find_first_not_of(" \t\r");
    if (first == std::string::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t\r\n") + 1 - first);
}

bool StartsStartProgram(const std::string& command)
{
    std::string program;
    if (!command.empty() && command[0] == '"')
        program = command.substr(1, command.find('"', 1) - 1);
    else
        program = command.substr(0, command.find_first_of(" \t"));
    if (program.compare(0, 2, ".\\") == 0)
        program.erase(0, 2);
    else if (program.compare(0, 1, "\\") == 0)
        program.erase(0, 1);
    return EqualsIgnoringCase(program, kStartProgramFile) || EqualsIgnoringCase(program, "install");
}

}  // namespace

AutorunCheck CheckAutorun(const std::string& bytes)
{
    AutorunCheck check;
    bool inSection = false, sectionSeen = false;
    TextModeLines lines(bytes);
    int number = 0;
    for (std::string line; lines.ReadLine(line);) {
        ++number;
        const std::string text = Trimmed(line);
        if (text.empty() || text[0] == ';')
            continue;
        if (text[0] == '[') {
            if (sectionSeen)
                break;  // only the first [autorun] counts
            const size_t close = text.find(']');
            inSection = close != std::string::npos && EqualsIgnoringCase(Trimmed(text.substr(1, close - 1)), "autorun");
            sectionSeen = inSection;
            continue;
        }
        const size_t equals = text.find('=');
        if (!inSection || equals == std::string::npos || !EqualsIgnoringCase(Trimmed(text.substr(0, equals)), "open"))
            continue;
        check.line = number;
        check.open = Trimmed(text.substr(equals + 1));
        check.verdict = StartsStartProgram(check.open) ? AutorunCheck::OpensStartProgram : AutorunCheck::OpensOther;
        return check;
    }
    check.verdict = sectionSeen ? AutorunCheck::NoOpen : AutorunCheck::NoSection;
    return check;
}

HelpVerdict JudgeHelpFiles(bool hasHelpFile, bool hasPage, bool hasText)
{
    HelpFiles files;
    files.helpFile = hasHelpFile;
    files.webPage = hasPage;
    files.text = hasText;
    // Before Vista every choice shows; there, the help file is the one
    // that may not.
    switch (ChooseHelp(files, false).way) {
    case HelpWay::NoHelp: return HelpVerdict::Missing;
    case HelpWay::HelpFile: return HelpVerdict::WinHelpOnly;
    case HelpWay::Text: return hasHelpFile ? HelpVerdict::WinHelpElseText : HelpVerdict::Shown;
    case HelpWay::WebPage:
    case HelpWay::NoBrowser: break;
    }
    return HelpVerdict::Shown;
}
