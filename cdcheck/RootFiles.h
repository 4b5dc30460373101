#pragma once
#include <string>

#include "actions/CommandLines.h"

// What the CD root needs besides the catalog, judged from the files' bytes.
// Nothing here uses Win32, so it also builds for the host.

constexpr char kStartProgramFile[] = "install.exe";
constexpr char kAutorunFile[] = "AUTORUN.INF";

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

// What Help > Help Contents meets on Windows Vista and later, whose WinHelp
// cannot show the help file (kHelpFile and the others of actions/), from
// which of the three files the root holds: the program's own choice.
enum class HelpVerdict {
    Shown,             // on every system
    Missing,           // none of the three
    WinHelpOnly,       // the help file alone, which Vista and later cannot show
    WinHelpElseText,   // the help file and the text: Vista and later show the text
};
HelpVerdict JudgeHelpFiles(bool hasHelpFile, bool hasPage, bool hasText);
