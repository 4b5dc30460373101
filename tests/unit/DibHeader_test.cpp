// The sizes PlanDibLayout gives the block of a picture it accepts, and the
// pictures it refuses. No Win32 here: the host build runs these too.
#include "imaging/DibHeader.h"

#include <gtest/gtest.h>

namespace {

// One accepted picture: the members down to fileLength go into the two headers and the call, the
// rest are what the plan must answer. Each row below fills them by position, so a member added or
// moved here shifts the meaning of the whole table.
struct LayoutCase {
    const char* name;
    uint16_t bitCount;
    uint32_t compression;
    int32_t width;
    int32_t height;
    uint32_t sizeImage;
    uint32_t colorsUsed;
    uint32_t fileLength;
    // expected
    uint32_t colorCount;
    uint32_t tableBytes;
    uint32_t bitsBytes;
};

TEST(DibHeader, LaysOutTheBlock)
{
    // A row of bits is (width * bitCount + 31) / 32 * 4 bytes. 3 pixels of 24 bits are 72 bits, so
    // 12 bytes, and 2 rows give 24; 37 pixels of 1 bit take 8 bytes, and 3 rows give 24. A colour
    // takes 4 bytes in the table, and with colorsUsed 0 the count follows the depth: 2, 16 or 256
    // up to 8 bits, none above. A sizeImage that is too small changes nothing for uncompressed
    // pictures; for run lengths it counts, capped by the file.
    const LayoutCase cases[] = {
        {"24-bit 3x2, size computed", 24, kBmpRgb, 3, 2, 0, 0, 78, 0, 0, 24},
        {"24-bit 3x2, size stated too small", 24, kBmpRgb, 3, 2, 5, 0, 78, 0, 0, 24},
        {"24-bit top-down", 24, kBmpRgb, 3, -2, 0, 0, 78, 0, 0, 24},
        {"1-bit 37 wide pads to 8 bytes", 1, kBmpRgb, 37, 3, 0, 0, 100, 2, 8, 24},
        {"8-bit with 16 colours", 8, kBmpRgb, 5, 1, 0, 16, 200, 16, 64, 8},
        {"24-bit with a colour table", 24, kBmpRgb, 1, 1, 0, 3, 100, 3, 12, 4},
        {"16-bit fields keep three masks", 16, kBmpBitfields, 3, 1, 0, 0, 80, 0, 12, 8},
        {"run lengths, size given", 8, kBmpRle8, 100, 100, 300, 0, 5000, 256, 1024, 300},
        {"run lengths, size beyond the file", 8, kBmpRle8, 100, 100, 90000, 0, 5000, 256, 1024, 5000},
        {"run lengths, no size: rest of the file", 4, kBmpRle4, 2, 2, 0, 0, 5000, 16, 64, 5000},
    };
    for (const LayoutCase& c : cases) {
        SCOPED_TRACE(c.name);
        // bitsOffset stays as constructed here, and the last two run-length rows expect the full
        // fileLength of 5000.
        BmpFileHeader file;
        file.type = kBmpSignature;
        BmpInfoHeader info;
        info.size = kBmpInfoHeaderBytes;
        info.bitCount = c.bitCount;
        info.compression = c.compression;
        info.width = c.width;
        info.height = c.height;
        info.sizeImage = c.sizeImage;
        info.colorsUsed = c.colorsUsed;
        auto layout = PlanDibLayout(file, info, c.fileLength);
        // The optional is dereferenced below, so a refusal has to end the test here.
        ASSERT_TRUE(layout.has_value());
        EXPECT_EQ(layout->colorCount, c.colorCount);
        EXPECT_EQ(layout->tableBytes, c.tableBytes);
        EXPECT_EQ(layout->bitsBytes, c.bitsBytes);
        // Header, table and bits lie end to end: 40 + 0 + 24 = 64 for the first case.
        EXPECT_EQ(layout->blockBytes, kBmpInfoHeaderBytes + c.tableBytes + c.bitsBytes);
        // The sign is kept, so a top-down picture still reports -2.
        EXPECT_EQ(layout->height, c.height);
    }
}

TEST(DibHeader, RefusesWhatItCannotHold)
{
    struct Refused {
        const char* name;
        // A plain function pointer, so the lambdas below can't capture; all they may change comes
        // in by reference.
        void (*spoil)(BmpFileHeader&, BmpInfoHeader&, uint32_t& fileLength);
    };
    const Refused cases[] = {
        {"no signature", [](BmpFileHeader& f, BmpInfoHeader&, uint32_t&) { f.type = 0x4142; }},
        {"OS/2 header", [](BmpFileHeader&, BmpInfoHeader& i, uint32_t&) { i.size = 12; }},
        {"V5 header", [](BmpFileHeader&, BmpInfoHeader& i, uint32_t&) { i.size = 124; }},
        {"2 bits a pixel", [](BmpFileHeader&, BmpInfoHeader& i, uint32_t&) { i.bitCount = 2; }},
        {"0 bits a pixel", [](BmpFileHeader&, BmpInfoHeader& i, uint32_t&) { i.bitCount = 0; }},
        {"run lengths of 24 bits", [](BmpFileHeader&, BmpInfoHeader& i, uint32_t&) { i.compression = kBmpRle8; }},
        {"bit fields of 24 bits", [](BmpFileHeader&, BmpInfoHeader& i, uint32_t&) { i.compression = kBmpBitfields; }},
        {"JPEG inside", [](BmpFileHeader&, BmpInfoHeader& i, uint32_t&) { i.compression = 4; }},
        {"width 0", [](BmpFileHeader&, BmpInfoHeader& i, uint32_t&) { i.width = 0; }},
        {"width below 0", [](BmpFileHeader&, BmpInfoHeader& i, uint32_t&) { i.width = INT32_MIN; }},
        {"height 0", [](BmpFileHeader&, BmpInfoHeader& i, uint32_t&) { i.height = 0; }},
        {"height INT32_MIN", [](BmpFileHeader&, BmpInfoHeader& i, uint32_t&) { i.height = INT32_MIN; }},
        {"top-down run lengths",
         [](BmpFileHeader&, BmpInfoHeader& i, uint32_t&) {
             // Eight bits make the run lengths legal, which leaves the negative height as the only
             // ground for refusal.
             i.bitCount = 8;
             i.compression = kBmpRle8;
             i.height = -2;
         }},
        {"257 colours", [](BmpFileHeader&, BmpInfoHeader& i, uint32_t&) { i.colorsUsed = 257; }},
        {"4G colours", [](BmpFileHeader&, BmpInfoHeader& i, uint32_t&) { i.colorsUsed = UINT32_MAX; }},
        {"bits past the end", [](BmpFileHeader& f, BmpInfoHeader&, uint32_t& n) { f.bitsOffset = n + 1; }},
        {"more pixels than held",
         [](BmpFileHeader&, BmpInfoHeader& i, uint32_t& n) {
             // 8192 * 3 * 4096 is exactly 96 MiB. The file length goes to its maximum so that a
             // short file can't be the reason for the refusal.
             i.width = 8192;
             i.height = 4096;  // 96 MiB at 24 bits
             n = UINT32_MAX;
         }},
        {"widest 32-bit rows", [](BmpFileHeader&, BmpInfoHeader& i, uint32_t& n) {
             // A row would take 2147483647 * 4 bytes, more than 32 bits can hold, so arithmetic
             // that wraps could let this one pass.
             i.bitCount = 32;
             i.width = INT32_MAX;
             n = UINT32_MAX;
         }},
        {"far more pixels than the file",
         [](BmpFileHeader&, BmpInfoHeader& i, uint32_t& n) {
             i.width = 1024;
             i.height = 1024;  // 3 MiB of pixels in a 1 KiB file
             n = 1024;
         }},
    };
    for (const Refused& c : cases) {
        SCOPED_TRACE(c.name);
        // A 24-bit 3 x 2 picture that is accepted until spoilt.
        BmpFileHeader file;
        // Built afresh for each case, so one case's damage never reaches the next.
        file.type = kBmpSignature;
        file.bitsOffset = kBmpFileHeaderBytes + kBmpInfoHeaderBytes;
        BmpInfoHeader info;
        info.size = kBmpInfoHeaderBytes;
        info.bitCount = 24;
        info.width = 3;
        info.height = 2;
        // 14 bytes of file header, 40 of info header and 24 of bits.
        uint32_t fileLength = 78;
        // Shows that the unspoilt picture passes, so the refusal below can only come from what
        // spoil changed.
        ASSERT_TRUE(PlanDibLayout(file, info, fileLength).has_value());
        c.spoil(file, info, fileLength);
        EXPECT_FALSE(PlanDibLayout(file, info, fileLength).has_value());
    }
}

TEST(DibHeader, ParsesLittleEndianSignedFields)
{
    // Width is 0x25 = 37 at byte 8 less 4, height 0xFFFFFFFE = -2 after it, then planes, bit count
    // 8 and compression 1. The bytes not listed are zero.
    uint8_t bytes[kBmpInfoHeaderBytes] = {40, 0, 0, 0, 0x25, 0, 0, 0, 0xFE, 0xFF, 0xFF, 0xFF, 1, 0, 8, 0, 1, 0, 0, 0};
    BmpInfoHeader info = ParseBmpInfoHeader(bytes);
    EXPECT_EQ(info.size, 40u);
    EXPECT_EQ(info.width, 37);
    EXPECT_EQ(info.height, -2);
    EXPECT_EQ(info.bitCount, 8);
    EXPECT_EQ(info.compression, kBmpRle8);
    // The offset sits at byte 10 with its low byte first: 0x36, 0x04 reads as 0x436 = 1078, which
    // is 14 + 40 + 256 * 4.
    uint8_t fileBytes[kBmpFileHeaderBytes] = {'B', 'M', 0, 0, 0, 0, 0, 0, 0, 0, 0x36, 0x04, 0, 0};
    EXPECT_EQ(ParseBmpFileHeader(fileBytes).type, kBmpSignature);
    EXPECT_EQ(ParseBmpFileHeader(fileBytes).bitsOffset, 0x436u);
}

}  // namespace
