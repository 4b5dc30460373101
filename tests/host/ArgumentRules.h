#pragma once
#include <string>

// Reads one argument at the start of a command line as the Windows run-time
// splits arguments after the program's name: 2n backslashes before a quote
// give n and the quote opens or closes a quoted part, 2n+1 give n and a
// literal quote, other backslashes stay, and a blank or tab outside quotes
// ends the argument. True when the argument took the whole line. (A doubled
// quote inside quotes, which QuoteArgument never writes, is read as a close
// and an open.)
inline bool ReadWholeArgument(const std::string& line, std::string& argument)
{
    argument.clear();
    bool quoted = false;
    size_t i = 0;
    while (i < line.size()) {
        size_t backslashes = 0;
        while (i < line.size() && line[i] == '\\') {
            ++backslashes;
            ++i;
        }
        if (i < line.size() && line[i] == '"') {
            argument.append(backslashes / 2, '\\');
            if (backslashes % 2)
                argument += '"';
            else
                quoted = !quoted;
            ++i;
            continue;
        }
        argument.append(backslashes, '\\');
        if (i == line.size())
            break;
        if (!quoted && (line[i] == ' ' || line[i] == '\t'))
            return false;
        argument += line[i++];
    }
    return true;
}
