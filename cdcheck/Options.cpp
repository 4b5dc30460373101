/*
 * Turns the command line into Options in two passes: arguments that hold a quote are first cut
 * apart, then each piece is matched as an option or taken as the root. Problems are returned as
 * text in Options, not thrown, and main looks at that text before any other field.
 */
#include "cdcheck/Options.h"

#include <algorithm>

namespace {

// One argument D:" --json becomes D: and --json; the blank right after the quote gives an empty
// piece, which is dropped.
std::vector<std::string> CutAtQuotes(const std::vector<std::string>& arguments)
{
    std::vector<std::string> cut;
    for (const std::string& argument : arguments) {
        const size_t quote = argument.find('"');
        if (quote == std::string::npos) {
            cut.push_back(argument);
            continue;
        }
        if (quote > 0)
            cut.push_back(argument.substr(0, quote));
        for (size_t start = quote + 1; start < argument.size();) {
            const size_t end = std::min(argument.find_first_of(" \t\"", start), argument.size());
            if (end > start)
                cut.push_back(argument.substr(start, end - start));
            start = end + 1;
        }
    }
    return cut;
}

}  // namespace

Options ParseOptions(const std::vector<std::string>& given)
{
    const std::vector<std::string> arguments = CutAtQuotes(given);
    Options options;
    bool rootGiven = false;
    // Stops at the first problem, so a later one cannot replace it.
    for (size_t i = 0; i < arguments.size() && options.problem.empty(); ++i) {
        const std::string& argument = arguments[i];
        if (argument == "--json") {
            options.json = true;
        } else if (argument == "--quiet") {
            options.quiet = true;
        } else if (argument == "--help" || argument == "-h" || argument == "/?") {
            options.help = true;
        } else if (argument == "--sizes") {
            options.sizes = true;
        } else if (argument == "--write-sizes") {
            // The next argument is the file whatever it looks like, even --json.
            if (i + 1 == arguments.size() || arguments[i + 1].empty())
                options.problem = "--write-sizes needs the file to write";
            else
                options.writeSizes = arguments[++i];
        } else if (argument.size() > 1 && argument[0] == '-') {
            // A lone - does not come here: it is taken as a root.
            options.problem = "unknown option " + argument;
        } else if (rootGiven) {
            options.problem = "one CD root only, but " + argument + " follows " + options.root;
        } else if (argument.empty()) {
            options.problem = "the CD root is empty";
        } else {
            options.root = argument;
            rootGiven = true;
        }
    }
    // Tested after the loop because the options may come in any order.
    if (options.problem.empty() && (options.sizes || !options.writeSizes.empty()) && (options.json || options.quiet))
        options.problem = "--sizes and --write-sizes print no findings: leave out --json and --quiet";
    return options;
}
