#pragma once
#include <string>

// What the CD root needs besides the catalog, judged from the files' bytes.
// Nothing here uses Win32, so it also builds for the host.

constexpr char kStartProgramFile[] = "install.exe";
constexpr char kAutorunFile[] = "AUTORUN.INF";
constexpr char kHelpFile[] = "VORNE.HLP";

struct AutorunCheck {
    enum Verdict { OpensStartProgram, NoSection, NoOpen, OpensOther };
    Verdict verdict = NoSection;
    int line = 0;      // the open= line, counted from 1, when there is one
    std::string open;  // its value
};

// Reads AUTORUN.INF as Windows reads a profile: the first [autorun]
// section (its name and the keys in any case, blanks around them ignored,
// lines starting with ; skipped), and in it the first open= key. Its
// program, before the first blank, without quotes and without a leading
// .\ or \ before it, must be install.exe, or install, which the system
// completes.
AutorunCheck CheckAutorun(const std::string& bytes);
