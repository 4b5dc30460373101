#pragma once
#include <cstdint>
#include <string>

#include "imaging/DibHeader.h"

// Whether the start program draws a picture, judged from the start of its
// file as CDibImage reads it. Nothing here uses Win32, so it also builds
// for the host.

constexpr size_t kBmpHeadersBytes = kBmpFileHeaderBytes + kBmpInfoHeaderBytes;

struct PictureVerdict {
    DibRefusal refusal = DibRefusal::None;
    std::string reason;  // why it is refused; empty when it is drawn
    int width = 0;
    int height = 0;      // in rows, whichever way they are stored
};

// `headBytes` holds the file's first bytes, at most kBmpHeadersBytes of
// them; `fileLength` is the whole file's.
PictureVerdict JudgePicture(const std::string& headBytes, uint32_t fileLength);
