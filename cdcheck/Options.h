#pragma once
#include <string>
#include <vector>

// The command line of cdcheck. Nothing here uses Win32, so it also builds
// for the host.

constexpr char kUsage[] =
    "Usage: cdcheck [--json] [--quiet] [CD-ROOT]\n"
    "       cdcheck [--sizes] [--write-sizes FILE] [CD-ROOT]\n"
    "Checks a CD for the start program before it is pressed: its catalog INSTALL.DAT,\n"
    "the files the catalog names, and the screen and button pictures.\n"
    "CD-ROOT is the CD's root folder; the current folder when none is given.\n"
    "  --json               print the findings as JSON\n"
    "  --quiet              print only the errors\n"
    "  --sizes              print each record's SizeBytes beside its program folder's\n"
    "                       real size, in place of the findings\n"
    "  --write-sizes FILE   write a copy of the catalog to FILE with the real sizes\n"
    "                       put in; never the catalog itself\n"
    "  --help               print this text\n"
    "Exit code: 0 no error (warnings allowed), 1 errors, 2 could not check.\n"
    "With --sizes or --write-sizes: 0 done, 2 could not.\n";

struct Options {
    bool json = false;
    bool quiet = false;
    bool help = false;
    bool sizes = false;
    std::string writeSizes;  // the file --write-sizes writes; empty without it
    std::string root = ".";
    std::string problem;     // why the arguments cannot be used; empty when they can
};

// The arguments after the program's name. A quote cannot be part of a
// file name: one inside an argument comes from a root typed as "D:\",
// whose backslash escapes the closing quote, so that the run-time gives
// D:" and takes what follows into the same argument. Such an argument is
// cut at the quote, and the rest split at its blanks.
Options ParseOptions(const std::vector<std::string>& arguments);
