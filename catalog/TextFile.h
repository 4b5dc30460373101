#pragma once
#include <cstdint>
#include <string>

// An edit control takes seconds to show megabytes of text, and the program
// would not answer meanwhile: the screens show a text file's first 64 KB,
// and say where they cut it.
constexpr uint32_t kMostShownTextBytes = 64 * 1024;
constexpr char kTextCutNote[] = "(The rest of this file is not shown: only its first 64 KB are.)\r\n";

// Reads one of the CD's text files as the screens show it (TextLinesFromBytes)
// into `text`; false, with `text` empty, when it cannot be opened or read.
bool LoadTextLines(const std::string& path, std::string& text);
