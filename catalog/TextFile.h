#pragma once
#include <string>

// Reads one of the CD's text files as the screens show it (TextLinesFromBytes)
// into `text`; false, with `text` empty, when it cannot be opened or read.
bool LoadTextLines(const std::string& path, std::string& text);
