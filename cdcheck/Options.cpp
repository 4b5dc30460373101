#include "cdcheck/Options.h"

Options ParseOptions(const std::vector<std::string>& arguments)
{
    Options options;
    bool rootGiven = false;
    for (const std::string& argument : arguments) {
        if (argument == "--json") {
            options.json = true;
        } else if (argument == "--quiet") {
            options.quiet = true;
        } else if (argument == "--help" || argument == "-h" || argument == "/?") {
            options.help = true;
        } else if (argument.size() > 1 && argument[0] == '-') {
            options.problem = "unknown option " + argument;
        } else if (rootGiven) {
            options.problem = "one CD root only, but " + argument + " follows " + options.root;
        } else if (argument.empty()) {
            options.problem = "the CD root is empty";
        } else {
            options.root = argument;
            rootGiven = true;
        }
        if (!options.problem.empty())
            break;
    }
    return options;
}
