#pragma once
#include <string>

// The CD's text files (descriptions, plain-text manuals) as the screens show
// them: every line, the last one too, followed by CR LF.

// The text of a file's bytes, read as the run-time's text mode would: CR LF
// and LF end a line, Ctrl+Z ends the file. A NUL byte would end the text of
// an edit control, so it is dropped, and the lines after it are kept.
// Nothing here uses Win32, so it also builds for the host.
std::string TextLinesFromBytes(const std::string& bytes);
