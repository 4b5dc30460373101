#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

// The two headers at the start of a .BMP file and the check that decides
// whether a picture is loaded, with the sizes of the block that holds it.
// Free of Win32 on purpose, so that the check also builds for the host.

constexpr size_t kBmpFileHeaderBytes = 14;
constexpr size_t kBmpInfoHeaderBytes = 40;
constexpr uint16_t kBmpSignature = 0x4D42;  // "BM"

// biCompression values of the format.
constexpr uint32_t kBmpRgb = 0;
constexpr uint32_t kBmpRle8 = 1;
constexpr uint32_t kBmpRle4 = 2;
constexpr uint32_t kBmpBitfields = 3;

// The largest pixel data we hold for one picture, uncompressed.
constexpr uint64_t kMostPixelBytes = 64u << 20;
// How much an uncompressed picture's pixels may outgrow its whole file;
// the missing end of a cut-off file is drawn as zeros.
constexpr uint64_t kMostMissingBytes = 1u << 20;

struct BmpFileHeader {
    uint16_t type = 0;
    uint32_t size = 0;
    uint16_t reserved1 = 0;
    uint16_t reserved2 = 0;
    uint32_t bitsOffset = 0;
};

struct BmpInfoHeader {
    uint32_t size = 0;
    int32_t width = 0;
    int32_t height = 0;  // negative: rows stored top row first
    uint16_t planes = 0;
    uint16_t bitCount = 0;
    uint32_t compression = 0;
    uint32_t sizeImage = 0;
    int32_t xPelsPerMeter = 0;
    int32_t yPelsPerMeter = 0;
    uint32_t colorsUsed = 0;
    uint32_t colorsImportant = 0;
};

// Little-endian fields from the bytes as stored in the file.
BmpFileHeader ParseBmpFileHeader(const uint8_t (&bytes)[kBmpFileHeaderBytes]);
BmpInfoHeader ParseBmpInfoHeader(const uint8_t (&bytes)[kBmpInfoHeaderBytes]);

// Where everything goes in the one block that holds a picture: the info
// header, then `tableBytes` read from the file right after it (the three
// colour masks of a bit-field picture, then the colour table), then the bits.
struct DibLayout {
    uint32_t colorCount = 0;    // colour-table entries; becomes biClrUsed
    uint32_t maskBytes = 0;     // 12 for bit fields, else 0
    uint32_t tableBytes = 0;    // maskBytes + 4 * colorCount
    uint32_t bitsBytes = 0;     // room for the bits; becomes biSizeImage
    uint32_t blockBytes = 0;    // info header + table + bits
    bool runLength = false;     // biSizeImage must become the count of bytes read
    int32_t width = 0;
    int32_t height = 0;         // as in the header
};

// Why a picture is refused, in the order the check asks.
enum class DibRefusal {
    None,
    ShortHeaders,     // the file ends inside its two headers
    NoSignature,
    InfoHeaderSize,   // any info header but the 40-byte one
    BitCount,
    Compression,      // a compression the format lacks for the bit count
    Width,
    Height,
    TopDownRunLengths,
    BitsPastEnd,      // bits starting past the end of the file
    TooManyColors,
    TooLarge,         // pixel data above kMostPixelBytes
    CutOff,           // uncompressed, more than kMostMissingBytes missing
};

struct DibCheck {
    DibRefusal refusal = DibRefusal::None;
    DibLayout layout;  // meaningful only when nothing refused the picture
};

// Checks the headers of a file of `fileLength` bytes and lays out its block.
// Refused: a wrong signature, any info header but the 40-byte one, bit
// counts other than 1, 4, 8, 16, 24 and 32, compressions the format lacks
// for the bit count (or run lengths stored top row first), a width that is
// not positive, a height of 0 or INT32_MIN, more than 256 colours, bits
// starting past the end of the file, and pixel data above kMostPixelBytes
// or, uncompressed, more than kMostMissingBytes beyond the file's length.
// Uncompressed bits get exactly the rows the picture needs, whatever
// biSizeImage says; run-length bits get biSizeImage, or the whole file's
// length when biSizeImage is 0, but never more than the file's length nor
// kMostPixelBytes.
DibCheck CheckDibLayout(const BmpFileHeader& file, const BmpInfoHeader& info, uint32_t fileLength);

// CheckDibLayout's layout; nothing when the picture is refused.
std::optional<DibLayout> PlanDibLayout(const BmpFileHeader& file, const BmpInfoHeader& info,
                                       uint32_t fileLength);

// What a refusal means to the person who made the picture, with the
// header's numbers where they tell more; empty for DibRefusal::None.
std::string DibRefusalText(DibRefusal refusal, const BmpFileHeader& file, const BmpInfoHeader& info,
                           uint32_t fileLength);
