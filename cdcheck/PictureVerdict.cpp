/*
 * Judges a bitmap from its first bytes: the two headers are copied out, parsed and checked against
 * the file's length, and the verdict carries the size only when nothing is refused.
 */
#include "cdcheck/PictureVerdict.h"

#include <cstring>

PictureVerdict JudgePicture(const std::string& headBytes, uint32_t fileLength)
{
    PictureVerdict verdict;
    // Zeroed, so that the parsers and the refusal text get defined values when the head is too
    // short.
    uint8_t fileBytes[kBmpFileHeaderBytes] = {};
    uint8_t infoBytes[kBmpInfoHeaderBytes] = {};
    const bool whole = headBytes.size() >= kBmpHeadersBytes;
    if (whole) {
        std::memcpy(fileBytes, headBytes.data(), sizeof fileBytes);
        std::memcpy(infoBytes, headBytes.data() + kBmpFileHeaderBytes, sizeof infoBytes);
    }
    const BmpFileHeader file = ParseBmpFileHeader(fileBytes);
    const BmpInfoHeader info = ParseBmpInfoHeader(infoBytes);
    const DibCheck check =
        whole ? CheckDibLayout(file, info, fileLength) : DibCheck{DibRefusal::ShortHeaders, DibLayout()};
    verdict.refusal = check.refusal;
    verdict.reason = DibRefusalText(check.refusal, file, info, fileLength);
    if (check.refusal == DibRefusal::None) {
        verdict.width = check.layout.width;
        // A height of -480 is given as 480.
        verdict.height = check.layout.height < 0 ? -check.layout.height : check.layout.height;
    }
    return verdict;
}
