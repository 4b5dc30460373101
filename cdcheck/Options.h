#pragma once
#include <string>
#include <vector>

// The command line of cdcheck. Nothing here uses Win32, so it also builds
// for the host.

constexpr char kUsage[] =
    "Usage: cdcheck [--json] [--quiet] [CD-ROOT]\n"
    "Checks a CD for the start program before it is pressed: its catalog INSTALL.DAT,\n"
    "the files the catalog names, and the screen and button pictures.\n"
    "CD-ROOT is the CD's root folder; the current folder when none is given.\n"
    "  --json   print the findings as JSON\n"
    "  --quiet  print only the errors\n"
    "  --help   print this text\n"
    "Exit code: 0 no error (warnings allowed), 1 errors, 2 could not check.\n";

struct Options {
    bool json = false;
    bool quiet = false;
    bool help = false;
    std::string root = ".";
    std::string problem;  // why the arguments cannot be used; empty when they can
};

// The arguments after the program's name.
Options ParseOptions(const std::vector<std::string>& arguments);
