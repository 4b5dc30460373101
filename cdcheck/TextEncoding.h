#pragma once
#include <cstddef>
#include <string>

// How the bytes of a CD text look to someone who saved them. Nothing here
// uses Win32, so it also builds for the host.

// The UTF-8 byte-order mark, which the start program reads as three
// characters of the ANSI code page.
constexpr char kUtf8ByteOrderMark[] = "\xEF\xBB\xBF";
bool StartsWithByteOrderMark(const std::string& bytes);

// Whether the text was saved as UTF-8 rather than in the ANSI code page:
// it has bytes above 127, and every one of them belongs to a well-formed
// UTF-8 sequence (no overlong forms, no surrogates, nothing above
// U+10FFFF). `firstAt` gets the offset of the first such sequence.
bool LooksLikeUtf8(const std::string& text, size_t& firstAt);
