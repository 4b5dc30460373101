// The start of a .BMP file as any bytes: the two headers, then (when the
// input has them) four bytes that stand for the file's length, so that long
// files are tried without long inputs. An accepted picture's block must
// hold what CDibImage reads into it.
#include <cstdint>
#include <cstring>

#include "fuzz/FuzzCheck.h"
#include "imaging/DibHeader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const size_t headers = kBmpFileHeaderBytes + kBmpInfoHeaderBytes;
    if (size < headers)
        return 0;
    uint8_t fileBytes[kBmpFileHeaderBytes];
    uint8_t infoBytes[kBmpInfoHeaderBytes];
    std::memcpy(fileBytes, data, sizeof fileBytes);
    std::memcpy(infoBytes, data + kBmpFileHeaderBytes, sizeof infoBytes);
    uint32_t fileLength = static_cast<uint32_t>(size);
    if (size >= headers + 4)
        std::memcpy(&fileLength, data + headers, 4);

    const BmpFileHeader file = ParseBmpFileHeader(fileBytes);
    const BmpInfoHeader info = ParseBmpInfoHeader(infoBytes);
    const auto layout = PlanDibLayout(file, info, fileLength);
    // Every refusal has a reason to tell, and only a refusal has one.
    const DibCheck check = CheckDibLayout(file, info, fileLength);
    FUZZ_CHECK((check.refusal == DibRefusal::None) == layout.has_value());
    FUZZ_CHECK(DibRefusalText(check.refusal, file, info, fileLength).empty() == layout.has_value());
    if (!layout)
        return 0;

    FUZZ_CHECK(file.type == kBmpSignature && info.size == kBmpInfoHeaderBytes);
    FUZZ_CHECK(file.bitsOffset <= fileLength);
    FUZZ_CHECK(layout->width == info.width && layout->width > 0);
    FUZZ_CHECK(layout->height == info.height && layout->height != 0 && layout->height != INT32_MIN);
    FUZZ_CHECK(layout->colorCount <= 256);
    FUZZ_CHECK(layout->maskBytes == (info.compression == kBmpBitfields ? 12u : 0u));
    FUZZ_CHECK(uint64_t{layout->tableBytes} == layout->maskBytes + uint64_t{4} * layout->colorCount);
    FUZZ_CHECK(uint64_t{layout->blockBytes} ==
               kBmpInfoHeaderBytes + uint64_t{layout->tableBytes} + uint64_t{layout->bitsBytes});
    FUZZ_CHECK(layout->bitsBytes <= kMostPixelBytes);

    const uint64_t rows = layout->height < 0 ? -int64_t{layout->height} : layout->height;
    if (layout->runLength) {
        FUZZ_CHECK(layout->height > 0);
        FUZZ_CHECK(info.bitCount == (info.compression == kBmpRle8 ? 8 : 4));
        FUZZ_CHECK(layout->bitsBytes <= fileLength);
    } else {
        // Whole rows of whole 32-bit words, each with room for its pixels.
        const uint64_t rowBytes = (uint64_t{info.bitCount} * uint64_t(layout->width) + 7) / 8;
        FUZZ_CHECK(layout->bitsBytes % rows == 0);
        const uint64_t stride = layout->bitsBytes / rows;
        FUZZ_CHECK(stride % 4 == 0 && stride >= rowBytes && stride < rowBytes + 4);
        FUZZ_CHECK(layout->bitsBytes <= uint64_t{fileLength} + kMostMissingBytes);
    }
    return 0;
}
