#pragma once
#include <functional>
#include <string>
#include <vector>

// Paths and command lines of the actions, built from catalog fields. Nothing
// here uses Win32, so it also builds for the host.

// A program field of the catalog: the file name up to the first blank, and
// whatever follows that blank, whole, as the arguments.
struct ProgramField {
    std::string file;
    std::string arguments;
};
ProgramField SplitProgramField(const std::string& field);

// Whether a program, install or manual field's file leads out of the folder
// it is looked for in: a drive, a leading backslash or a .. part.
bool LeavesItsFolder(const std::string& file);

// The ways a program field can be read, in the order the system tries an
// unquoted command line: the field's words joined, shortest first, each with
// ".EXE" added when its name has no extension; the rest is the arguments.
std::vector<ProgramField> ProgramCandidates(const std::string& field);

// A program found in its folder: its full path and its arguments.
struct FoundProgram {
    std::string path;
    std::string arguments;
};
// The first candidate of `field` that `isFile` finds inside `folder`, and
// nothing outside it. When none is there, the one most likely meant: the
// shortest whose own name has an extension, else the shortest.
FoundProgram FindProgram(const std::string& folder, const std::string& field,
                         const std::function<bool(const std::string& path)>& isFile);
// The found program's path in quotes, so that a blank in it cannot make the
// system start another program first, then its arguments.
std::string FoundProgramCommandLine(const FoundProgram& program);

// The text of a start that failed: `pattern` with %1 for the file and %2
// for the system's reason, ending in one full stop.
std::string StartFailureText(const std::string& pattern, const std::string& file, const std::string& reason);

// One argument in quotes as the run-time splits command lines: a quote in
// the text, and backslashes before a quote or the end, are escaped, so the
// text stays one argument whatever it holds.
std::string QuoteArgument(const std::string& text);

// The Write program opening a document.
std::string WriteCommandLine(const std::string& documentPath);

// The browser program of an .htm open command: quotes removed, cut after
// ".exe" in any case found past the start, then before every per-cent sign
// found past the start.
std::string BrowserProgram(const std::string& openCommand);
// True for a web page that is an address: it starts with a scheme of two or
// more characters and a colon (http:, file:, mailto:, ...) or with "www.".
bool IsWebAddress(const std::string& page);
// True for a web page that is a file of the CD: a path relative to the CD
// root, or from its drive's root.
bool IsCdPage(const std::string& page);
// What the browser is given for a web page: an address, or a full path
// (with a drive or a server), as it is; a path from a drive's root on the
// CD root's drive; any other as that file below the CD root.
std::string WebPageArgument(const std::string& cdRoot, const std::string& page);
// The browser (in quotes unless empty), a blank, and the page as one argument.
std::string BrowserCommandLine(const std::string& browser, const std::string& page);

// What the Manual command does with a manual, by the last three characters
// of its name, upper-cased.
enum class ManualKind { Program, Help, Document, Text };
ManualKind ClassifyManual(const std::string& manualFile);
// Those three characters, upper-cased: the type a document manual is
// registered under, after a dot.
std::string ManualType(const std::string& manualFile);

// The command line of a program registered to open a file, from its open
// command: %1 (or %0, %L) becomes the path, in quotes unless the command
// quotes it already; %2 to %9 and %* stand for arguments there are none of.
// A command without a place for the path gets it at the end, in quotes.
std::string RegisteredOpenCommandLine(const std::string& openCommand, const std::string& path);

// The help files that the CD's root may hold.
constexpr char kHelpFile[] = "VORNE.HLP";
constexpr char kHelpPageFile[] = "VORNE.HTM";
constexpr char kHelpTextFile[] = "VORNE.TXT";
struct HelpFiles {
    bool helpFile = false;  // VORNE.HLP
    bool webPage = false;   // VORNE.HTM
    bool text = false;      // VORNE.TXT
};
// How Help Contents shows the CD's help: WinHelp with the help file, the
// page in the browser, the text in the manual dialog, the browser message
// of Setup, or a box saying the CD has no help.
enum class HelpWay { HelpFile, WebPage, Text, NoBrowser, NoHelp };
struct HelpChoice {
    HelpWay way;
    HelpWay withoutBrowser;  // for WebPage, when no browser is registered
};
// The help file where WinHelp shows it; else the page, then the text; a
// help file WinHelp may not show is still tried when it is all there is,
// since the user may have installed a viewer.
HelpChoice ChooseHelp(const HelpFiles& files, bool winHelpShowsHlpFiles);
