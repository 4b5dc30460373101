#pragma once
#include <string>

// Paths and command lines of the actions, built from catalog fields. Nothing
// here uses Win32, so it also builds for the host.

// A program field of the catalog: the file name up to the first blank, and
// whatever follows that blank, whole, as the arguments.
struct ProgramField {
    std::string file;
    std::string arguments;
};
ProgramField SplitProgramField(const std::string& field);

// Joins folder and name with one backslash.
std::string JoinPath(const std::string& folder, const std::string& name);

// CD root \ collection \ PROGRAMS \ folder, and the same below INSTALL.
std::string ProgramFolderPath(const std::string& cdRoot, const std::string& collection, const std::string& folder);
std::string InstallFolderPath(const std::string& cdRoot, const std::string& collection, const std::string& folder);
// A description or screenshot: collection \ DATA \ name, relative to the CD root.
std::string DataFilePath(const std::string& collection, const std::string& name);

// The command line that starts a program field from `folder`: the program's
// path in quotes, so that a blank in it cannot make the system start another
// program first, then the field's arguments.
std::string ProgramCommandLine(const std::string& folder, const std::string& field);

// One argument in quotes as the run-time splits command lines: a quote in
// the text, and backslashes before a quote or the end, are escaped, so the
// text stays one argument whatever it holds.
std::string QuoteArgument(const std::string& text);

// The Write program opening a document.
std::string WriteCommandLine(const std::string& documentPath);

// The browser program of an .htm open command: quotes removed, cut after a
// lower-case ".exe" found past the start, then before every per-cent sign
// found past the start.
std::string BrowserProgram(const std::string& openCommand);
// The browser (in quotes unless empty), a blank, and the page as one argument.
std::string BrowserCommandLine(const std::string& browser, const std::string& page);

// What the Manual command does with a manual, by the last three characters
// of its name, upper-cased.
enum class ManualKind { Program, Help, Document, Text };
ManualKind ClassifyManual(const std::string& manualFile);
