#include "imaging/DibHeader.h"

#include <algorithm>

namespace {

uint16_t Word(const uint8_t* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }

uint32_t Dword(const uint8_t* p)
{
    return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) |
           (static_cast<uint32_t>(p[2]) << 16) | (static_cast<uint32_t>(p[3]) << 24);
}

int32_t Long(const uint8_t* p)
{
    uint32_t value = Dword(p);
    // Two's complement without relying on an implementation-defined conversion.
    return value <= INT32_MAX ? static_cast<int32_t>(value)
                              : -static_cast<int32_t>(~value) - 1;
}

bool IsKnownBitCount(uint16_t bits)
{
    return bits == 1 || bits == 4 || bits == 8 || bits == 16 || bits == 24 || bits == 32;
}

bool CompressionFits(uint32_t compression, uint16_t bits)
{
    switch (compression) {
    case kBmpRgb: return true;
    case kBmpRle8: return bits == 8;
    case kBmpRle4: return bits == 4;
    case kBmpBitfields: return bits == 16 || bits == 32;
    default: return false;
    }
}

}  // namespace

BmpFileHeader ParseBmpFileHeader(const uint8_t (&bytes)[kBmpFileHeaderBytes])
{
    BmpFileHeader header;
    header.type = Word(bytes);
    header.size = Dword(bytes + 2);
    header.reserved1 = Word(bytes + 6);
    header.reserved2 = Word(bytes + 8);
    header.bitsOffset = Dword(bytes + 10);
    return header;
}

BmpInfoHeader ParseBmpInfoHeader(const uint8_t (&bytes)[kBmpInfoHeaderBytes])
{
    BmpInfoHeader header;
    header.size = Dword(bytes);
    header.width = Long(bytes + 4);
    header.height = Long(bytes + 8);
    header.planes = Word(bytes + 12);
    header.bitCount = Word(bytes + 14);
    header.compression = Dword(bytes + 16);
    header.sizeImage = Dword(bytes + 20);
    header.xPelsPerMeter = Long(bytes + 24);
    header.yPelsPerMeter = Long(bytes + 28);
    header.colorsUsed = Dword(bytes + 32);
    header.colorsImportant = Dword(bytes + 36);
    return header;
}

DibCheck CheckDibLayout(const BmpFileHeader& file, const BmpInfoHeader& info, uint32_t fileLength)
{
    DibCheck check;
    auto refuse = [&check](DibRefusal refusal) {
        check.refusal = refusal;
        return check;
    };
    if (file.type != kBmpSignature)
        return refuse(DibRefusal::NoSignature);
    if (info.size != kBmpInfoHeaderBytes)
        return refuse(DibRefusal::InfoHeaderSize);
    if (!IsKnownBitCount(info.bitCount))
        return refuse(DibRefusal::BitCount);
    if (!CompressionFits(info.compression, info.bitCount))
        return refuse(DibRefusal::Compression);
    if (info.width <= 0)
        return refuse(DibRefusal::Width);
    if (info.height == 0 || info.height == INT32_MIN)
        return refuse(DibRefusal::Height);

    DibLayout& layout = check.layout;
    layout.runLength = info.compression == kBmpRle8 || info.compression == kBmpRle4;
    if (layout.runLength && info.height < 0)
        return refuse(DibRefusal::TopDownRunLengths);  // the format has no top-down run lengths
    if (file.bitsOffset > fileLength)
        return refuse(DibRefusal::BitsPastEnd);

    uint32_t colors = info.colorsUsed;
    if (colors == 0 && info.bitCount <= 8)
        colors = 1u << info.bitCount;
    if (colors > 256)
        return refuse(DibRefusal::TooManyColors);
    layout.colorCount = colors;
    layout.maskBytes = info.compression == kBmpBitfields ? 12 : 0;
    layout.tableBytes = layout.maskBytes + 4 * colors;

    // 64 bits hold every product of 32-bit fields below.
    uint64_t rows = info.height < 0 ? -static_cast<int64_t>(info.height) : info.height;
    uint64_t stride = (static_cast<uint64_t>(info.bitCount) * static_cast<uint64_t>(info.width) + 31) / 32 * 4;
    uint64_t pixelBytes = stride * rows;
    if (pixelBytes > kMostPixelBytes)
        return refuse(DibRefusal::TooLarge);

    uint64_t bits = pixelBytes;
    if (layout.runLength) {
        // Codes can take more room than the pixels they stand for, so with
        // no size given they may fill the rest of the file.
        bits = info.sizeImage ? std::min(info.sizeImage, fileLength) : fileLength;
        bits = std::min(bits, kMostPixelBytes);
    } else if (pixelBytes > static_cast<uint64_t>(fileLength) + kMostMissingBytes) {
        return refuse(DibRefusal::CutOff);
    }
    layout.bitsBytes = static_cast<uint32_t>(bits);
    layout.blockBytes = static_cast<uint32_t>(kBmpInfoHeaderBytes + layout.tableBytes + bits);
    layout.width = info.width;
    layout.height = info.height;
    return check;
}

std::optional<DibLayout> PlanDibLayout(const BmpFileHeader& file, const BmpInfoHeader& info,
                                       uint32_t fileLength)
{
    DibCheck check = CheckDibLayout(file, info, fileLength);
    if (check.refusal != DibRefusal::None)
        return std::nullopt;
    return check.layout;
}

