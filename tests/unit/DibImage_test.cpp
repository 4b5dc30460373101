// CDibImage on small pictures written here byte by byte.
#include "imaging/DibImage.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "framework/File.h"
#include "unit/PictureTesting.h"

using namespace picture_testing;

namespace {

// An Rgb is 0xRRGGBB, the reverse of the byte order in a file; AppendBgr turns it round.
constexpr Rgb kBlack = 0x000000;
constexpr Rgb kWhite = 0xFFFFFF;
constexpr Rgb kRed = 0xFF0000;
constexpr Rgb kGreen = 0x00FF00;
constexpr Rgb kBlue = 0x0000FF;
constexpr Rgb kYellow = 0xFFFF00;
constexpr Rgb kCyan = 0x00FFFF;
constexpr Rgb kMagenta = 0xFF00FF;

// A colour table of `count` distinct entries, none of them black.
std::vector<uint32_t> Colors(size_t count)
{
    // Entries run 0x010203, 0x100F0E, 0x1F1C19 and so on. The three channels of the first differ,
    // so swapped ones would show, and the mask keeps the unused top byte zero once the sum passes
    // 24 bits.
    std::vector<uint32_t> table;
    for (size_t i = 0; i < count; ++i)
        table.push_back(static_cast<uint32_t>(0x010203 + i * 0x0F0D0B) & 0xFFFFFF);
    return table;
}

void Append(Bytes& out, std::initializer_list<uint8_t> bytes) { out.insert(out.end(), bytes); }

// Lowest byte first puts blue in front: kRed is stored as 00 00 FF.
void AppendBgr(Bytes& out, Rgb color)
{
    Append(out, {static_cast<uint8_t>(color), static_cast<uint8_t>(color >> 8), static_cast<uint8_t>(color >> 16)});
}

// 24-bit rows as stored: each of `rows` (in file order) padded to 4 bytes.
Bytes Rows24(const std::vector<std::vector<Rgb>>& rows)
{
    Bytes out;
    for (const auto& row : rows) {
        for (Rgb color : row)
            AppendBgr(out, color);
        // Padding by the total size works because out is a multiple of 4 at the start of each row:
        // 9 bytes of colours grow to 12.
        while (out.size() % 4)
            out.push_back(0);
    }
    return out;
}

// Red green blue over yellow cyan magenta, 3x2.
const std::vector<Rgb> kSixColors = {kYellow, kCyan, kMagenta, kRed, kGreen, kBlue};

// Members not set here, such as headerSize, offBits and sizeImage, stay as BmpFields constructs
// them; tests that need another value set it afterwards.
BmpFields Fields(int32_t width, int32_t height, uint16_t bitCount, uint32_t compression = BI_RGB,
                 uint32_t colorsUsed = 0)
{
    BmpFields fields;
    fields.width = width;
    fields.height = height;
    fields.bitCount = bitCount;
    fields.compression = compression;
    fields.colorsUsed = colorsUsed;
    return fields;
}

// Both row orders must show kSixColors, yellow on top. With a positive height the first stored row
// is the bottom one, so red, green and blue come first.
Bytes SixColors24(int32_t height = 2, size_t gap = 0)
{
    std::vector<std::vector<Rgb>> rows = {{kRed, kGreen, kBlue}, {kYellow, kCyan, kMagenta}};
    // With a negative height the first stored row is the top one, so the rows change places to
    // show the same picture.
    if (height < 0)
        std::swap(rows[0], rows[1]);
    return BmpFile(Fields(3, height, 24), {}, Rows24(rows), gap);
}

// A sound 2x2 24-bit picture with one thing changed.
Bytes Damaged(void (*change)(BmpFields&))
{
    // The change is made before the file is built. The 16 bytes of bits fit the sound picture, 2
    // rows of 6 bytes padded to 8, and stay 16 whatever size the changed header claims.
    BmpFields fields = Fields(2, 2, 24);
    change(fields);
    return BmpFile(fields, {}, Bytes(16, 0x40));
}

// One file and what CDibImage must make of it. Where loads is false the expected size is 0 x 0 and
// the two colour lists are not looked at.
struct LoadCase {
    const char* name;
    Bytes file;
    bool loads;
    int width;
    int height;
    std::vector<Rgb> pixels;   // top row first
    std::vector<Rgb> palette;  // the palette's colours; empty: no palette
};

std::vector<LoadCase> LoadCases()
{
    const auto c2 = Colors(2);
    const auto c4 = Colors(4);
    const auto c16 = Colors(16);
    const auto c256 = Colors(256);
    std::vector<LoadCase> cases;

    // The leftmost pixel is the highest bit. 0xA0 starts with 101, the bottom row, and 0x60 with
    // 011, the top row, which the expected pixels list first.
    cases.push_back({"OneBit", BmpFile(Fields(3, 2, 1), c2, {0xA0, 0, 0, 0, 0x60, 0, 0, 0}), true, 3, 2,
                     {c2[0], c2[1], c2[1], c2[1], c2[0], c2[1]}, c2});
    // The high half of each byte is the left pixel: 2F 70 gives 2, 15, 7 for the bottom row, and
    // the last half byte is padding.
    cases.push_back({"FourBitAllSixteenColors",
                     BmpFile(Fields(3, 2, 4), c16, {0x2F, 0x70, 0, 0, 0x01, 0xE0, 0, 0}), true, 3, 2,
                     {c16[0], c16[1], c16[14], c16[2], c16[15], c16[7]}, c16});
    // Sixteen colours stated at 8 bits must give a palette of 16 entries, not 256, and the bits
    // must be found right after the shorter table.
    cases.push_back({"EightBitSixteenColorsUsed",
                     BmpFile(Fields(3, 2, 8, BI_RGB, 16), c16, {5, 6, 7, 0, 15, 0, 1, 0}), true, 3, 2,
                     {c16[15], c16[0], c16[1], c16[5], c16[6], c16[7]}, c16});
    // A colour count of 0 stands for the full 256 at this depth.
    cases.push_back({"EightBitAllColors", BmpFile(Fields(2, 1, 8), c256, {200, 255, 0, 0}), true, 2, 1,
                     {c256[200], c256[255]}, c256});
    {
        Bytes file = SixColors24();
        cases.push_back({"TwentyFourBitSizeImageZero", file, true, 3, 2, kSixColors, {}});
    }
    {
        BmpFields fields = Fields(3, 2, 24);
        // 14 + 40: the first byte after the headers when there is no colour table.
        fields.offBits = 54;
        cases.push_back({"TwentyFourBitOffBitsGiven",
                         BmpFile(fields, {}, Rows24({{kRed, kGreen, kBlue}, {kYellow, kCyan, kMagenta}})), true,
                         3, 2, kSixColors, {}});
    }
    cases.push_back({"TwentyFourBitBitsAfterAGap", SixColors24(2, 7), true, 3, 2, kSixColors, {}});
    cases.push_back({"EightBitBitsAfterAGap", BmpFile(Fields(2, 1, 8, BI_RGB, 4), c4, {3, 1, 0, 0}, 5), true, 2,
                     1, {c4[3], c4[1]}, c4});
    // At 24 bits the pixels don't go through the table, but it still has to be stepped over to
    // reach them, and it still becomes the palette.
    cases.push_back({"TwentyFourBitWithColorTable",
                     BmpFile(Fields(3, 2, 24, BI_RGB, 2), c2, Rows24({{kRed, kGreen, kBlue}, {kYellow, kCyan, kMagenta}})),
                     true, 3, 2, kSixColors, c2});
    // Stored low byte first, the pixels are 0x7C00, 0x03E0, then 0x001F and 0x7FFF. Each channel
    // is either empty or full, so the result doesn't hang on how 5 bits are widened to 8.
    cases.push_back({"SixteenBitFiveFiveFive",
                     BmpFile(Fields(2, 2, 16), {}, {0x00, 0x7C, 0xE0, 0x03, 0x1F, 0x00, 0xFF, 0x7F}), true, 2, 2,
                     {kBlue, kWhite, kRed, kGreen}, {}});
    // Masks that put blue in the high bits: a reader that drops them gets other colours.
    cases.push_back({"SixteenBitFieldsBlueGreenRed",
                     BmpFile(Fields(2, 2, 16, BI_BITFIELDS), {0x001F, 0x07E0, 0xF800},
                             {0x1F, 0x00, 0xE0, 0x07, 0x00, 0xF8, 0xFF, 0xFF}),
                     true, 2, 2, {kBlue, kWhite, kRed, kGreen}, {}});
    // The bytes are blue, green, red and one unused, so 00 00 FF 00 is red.
    cases.push_back({"ThirtyTwoBit",
                     BmpFile(Fields(2, 1, 32), {}, {0x00, 0x00, 0xFF, 0x00, 0xFF, 0x00, 0x00, 0x00}), true, 2, 1,
                     {kRed, kBlue}, {}});
    // The second pixel is 0x000000FF, red under these masks but blue in the usual layout, so
    // ignoring the masks would show.
    cases.push_back({"ThirtyTwoBitFieldsRedLow",
                     BmpFile(Fields(2, 1, 32, BI_BITFIELDS), {0x0000FF, 0x00FF00, 0xFF0000},
                             {0x00, 0xFF, 0x00, 0x00, 0xFF, 0x00, 0x00, 0x00}),
                     true, 2, 1, {kGreen, kRed}, {}});
    cases.push_back({"TopDownTwentyFourBit", SixColors24(-2), true, 3, 2, kSixColors, {}});
    cases.push_back({"TopDownEightBit", BmpFile(Fields(2, -2, 8, BI_RGB, 4), c4, {0, 1, 0, 0, 2, 3, 0, 0}), true, 2,
                     2, {c4[0], c4[1], c4[2], c4[3]}, c4});
    {
        Bytes rle;
        Append(rle, {4, 1, 0, 0});                    // bottom row: a run of four 1s
        // The fourth index after the count is padding: pixels given as they are must fill an even
        // number of bytes. The pair 1, 0 then supplies the last pixel, and 0, 0 ends the row.
        Append(rle, {0, 3, 2, 3, 2, 0, 1, 0, 0, 0});  // three pixels as they are, one 0
        Append(rle, {2, 3, 2, 0, 0, 1});              // top row, end of picture
        cases.push_back({"RunLengthEightBit", BmpFile(Fields(4, 3, 8, BI_RLE8, 4), c4, rle), true, 4, 3,
                         {c4[3], c4[3], c4[0], c4[0], c4[2], c4[3], c4[2], c4[0], c4[1], c4[1], c4[1], c4[1]},
                         c4});
        BmpFields huge = Fields(4, 3, 8, BI_RLE8, 4);
        // The header claims nearly 4 GB of codes. The amount has to be limited by what the file
        // holds, and the same pixels must come out as before.
        huge.sizeImage = 0xFFFFFFFF;
        cases.push_back({"RunLengthSizeImageBeyondTheFile", BmpFile(huge, c4, rle), true, 4, 3,
                         {c4[3], c4[3], c4[0], c4[0], c4[2], c4[3], c4[2], c4[0], c4[1], c4[1], c4[1], c4[1]},
                         c4});
    }
    {
        Bytes rle;
        // A run at 4 bits alternates between the two halves of its byte.
        Append(rle, {4, 0x12, 0, 0});          // bottom row: 1 2 1 2
        Append(rle, {0, 4, 0x34, 0x56, 0, 1});  // top row as it is, end of picture
        cases.push_back({"RunLengthFourBit", BmpFile(Fields(4, 2, 4, BI_RLE4), c16, rle), true, 4, 2,
                         {c16[3], c16[4], c16[5], c16[6], c16[1], c16[2], c16[1], c16[2]}, c16});
    }

    // Cut short: what is missing is zero, colour 0.
    {
        Bytes file = SixColors24();
        // Twelve bytes are one whole row, and the last stored row is the top one, so the top turns
        // black and the bottom row survives.
        file.resize(file.size() - 12);
        cases.push_back({"EndsInTheBits", file, true, 3, 2, {kBlack, kBlack, kBlack, kRed, kGreen, kBlue}, {}});
    }
    {
        Bytes file = BmpFile(Fields(2, 2, 8, BI_RGB, 4), c4, {});
        // The file ends with its table of 4 entries of 4 bytes, and cutting 8 bytes loses the last
        // two, which must read as black. No bits were written at all, so each pixel is index 0.
        file.resize(file.size() - 8);
        cases.push_back({"EndsInTheColorTable", file, true, 2, 2, {c4[0], c4[0], c4[0], c4[0]},
                         {c4[0], c4[1], kBlack, kBlack}});
    }
    cases.push_back({"HeadersOnly", BmpFile(Fields(2, 2, 24), {}, {}), true, 2, 2, {kBlack, kBlack, kBlack, kBlack},
                     {}});
    {
        Bytes file = SixColors24();
        cases.push_back({"Empty", {}, false, 0, 0, {}, {}});
        // One byte short of the 14-byte file header; the next case is one byte short of both
        // headers together. From 54 bytes on, as in HeadersOnly, a picture loads.
        cases.push_back({"ThirteenBytes", Bytes(file.begin(), file.begin() + 13), false, 0, 0, {}, {}});
        cases.push_back({"FiftyThreeBytes", Bytes(file.begin(), file.begin() + 53), false, 0, 0, {}, {}});
    }

    // Headers that are refused.
    auto refused = [&](const char* name, Bytes file) { cases.push_back({name, std::move(file), false, 0, 0, {}, {}}); };
    // The signature with its two bytes swapped: "BM" read low byte first is 0x4D42.
    refused("NotBM", Damaged([](BmpFields& f) { f.type = 0x424D; }));
    refused("CoreHeader", Damaged([](BmpFields& f) { f.headerSize = 12; }));
    refused("Os2Header", Damaged([](BmpFields& f) { f.headerSize = 64; }));
    refused("V4Header", Damaged([](BmpFields& f) { f.headerSize = 108; }));
    refused("V5Header", Damaged([](BmpFields& f) { f.headerSize = 124; }));
    refused("TooManyColors", Damaged([](BmpFields& f) { f.bitCount = 8; f.colorsUsed = 257; }));
    // At 4 bytes an entry this count wraps to 4 in 32 bits, so the count itself has to be checked,
    // not just the size worked out from it.
    refused("ColorCountOverflows", Damaged([](BmpFields& f) { f.colorsUsed = 0x40000001; }));
    refused("WidthZero", Damaged([](BmpFields& f) { f.width = 0; }));
    refused("WidthNegative", Damaged([](BmpFields& f) { f.width = -2; }));
    refused("HeightZero", Damaged([](BmpFields& f) { f.height = 0; }));
    // This value has no positive counterpart in 32 bits, so it can't simply be negated like other
    // top-down heights.
    refused("HeightMostNegative", Damaged([](BmpFields& f) { f.height = INT_MIN; }));
    refused("ZeroBits", Damaged([](BmpFields& f) { f.bitCount = 0; }));
    refused("TwoBits", Damaged([](BmpFields& f) { f.bitCount = 2; }));
    refused("SevenBits", Damaged([](BmpFields& f) { f.bitCount = 7; }));
    refused("FortyEightBits", Damaged([](BmpFields& f) { f.bitCount = 48; }));
    // Each run-length kind goes with one depth only, 8 or 4 bits; this case and the next cross
    // them over.
    refused("RunLengthEightOnFourBits", Damaged([](BmpFields& f) { f.bitCount = 4; f.compression = BI_RLE8; }));
    refused("RunLengthFourOnEightBits", Damaged([](BmpFields& f) { f.bitCount = 8; f.compression = BI_RLE4; }));
    refused("RunLengthEightOnTwentyFourBits", Damaged([](BmpFields& f) { f.compression = BI_RLE8; }));
    refused("BitFieldsOnEightBits", Damaged([](BmpFields& f) { f.bitCount = 8; f.compression = BI_BITFIELDS; }));
    refused("BitFieldsOnTwentyFourBits", Damaged([](BmpFields& f) { f.compression = BI_BITFIELDS; }));
    refused("Jpeg", Damaged([](BmpFields& f) { f.compression = BI_JPEG; }));
    refused("Png", Damaged([](BmpFields& f) { f.compression = BI_PNG; }));
    refused("UnknownCompression", Damaged([](BmpFields& f) { f.compression = 0x7FFFFFFF; }));
    // Depth and compression agree here, which leaves the negative height as the fault.
    refused("TopDownRunLength", Damaged([](BmpFields& f) { f.bitCount = 8; f.height = -2; f.compression = BI_RLE8; }));
    refused("SizeOverflows", Damaged([](BmpFields& f) { f.bitCount = 32; f.width = INT_MAX; f.height = INT_MAX; }));
    // A single row already takes 2147483647 * 4 bytes, so the row size needs more than 32 bits
    // even before it is multiplied by the height.
    refused("RowOverflows", Damaged([](BmpFields& f) { f.bitCount = 32; f.width = INT_MAX; f.height = 1; }));
    // 90000 * 30000 = 2,700,000,000 bytes still fits an unsigned 32-bit number, so a check for
    // overflow alone would not stop this one.
    refused("AboveTheBound", Damaged([](BmpFields& f) { f.width = 30000; f.height = 30000; }));
    // Claims 48,000,000 bytes of pixels over 16 bytes of bits. A picture cut short may load with
    // zeros, but not with this much missing.
    refused("FarLargerThanTheFile", Damaged([](BmpFields& f) { f.width = 4000; f.height = 4000; }));
    // A few codes can rightly stand for many pixels, so the file's length is no measure here; the
    // 81,000,000 pixels themselves are too many.
    refused("RunLengthAboveTheBound", Damaged([](BmpFields& f) { f.bitCount = 8; f.compression = BI_RLE8; f.width = 9000; f.height = 9000; }));
    refused("BitsBeyondTheFile", Damaged([](BmpFields& f) { f.offBits = 0x7FFFFFF0; }));
    // Taken as signed this offset is negative, and adding 16 to it wraps to 0, so it must be
    // compared with the file's length before any sum is made.
    refused("BitsFarBeyondTheFile", Damaged([](BmpFields& f) { f.offBits = 0xFFFFFFF0; }));
    return cases;
}

// Lets GoogleTest print the case's name instead of the bytes of the struct.
void PrintTo(const LoadCase& c, std::ostream* os) { *os << c.name; }

class DibLoad : public ::testing::TestWithParam<LoadCase> {};

TEST_P(DibLoad, LoadsOrRefuses)
{
    const LoadCase& c = GetParam();
    TempFile file(c.file);
    CDibImage image;
    ASSERT_EQ(image.Load(file.Path()), c.loads);
    EXPECT_EQ(image.GetWidth(), c.width);
    EXPECT_EQ(image.GetHeight(), c.height);

    // One pixel wider and higher than the picture, so there is a pixel past its corner to show
    // drawing outside. A refused case of 0 x 0 still gets a 1 x 1 canvas with a pixel to look at.
    Canvas canvas(c.width + 1, c.height + 1);
    ASSERT_TRUE(canvas.IsReady());
    RECT whole{0, 0, c.width, c.height};
    int painted = image.Paint(canvas.Dc(), whole, whole);
    // A refused file must leave the object as good as new: nothing painted, no size, no palette.
    if (!c.loads) {
        EXPECT_EQ(painted, 0);
        EXPECT_EQ(canvas.At(0, 0), Canvas::kUntouched);
        EXPECT_EQ(image.GetPalette(), nullptr);
        return;
    }
    EXPECT_NE(painted, 0);
    EXPECT_EQ(canvas.Pixels(c.width, c.height), c.pixels);
    EXPECT_EQ(canvas.At(c.width, c.height), Canvas::kUntouched) << "drew outside the picture";

    // Asked for after Paint on purpose: wherever a test here expects a palette, Paint or
    // MakePalette has run before.
    HPALETTE palette = image.GetPalette();
    if (c.palette.empty()) {
        EXPECT_EQ(palette, nullptr);
        return;
    }
    ASSERT_NE(palette, nullptr);
    WORD entries = 0;
    // For a palette, GetObject fills in just a WORD with the number of entries, so the buffer is
    // that small.
    ASSERT_EQ(::GetObjectA(palette, sizeof entries, &entries), static_cast<int>(sizeof entries));
    ASSERT_EQ(entries, c.palette.size());
    std::vector<PALETTEENTRY> got(entries);
    ASSERT_EQ(::GetPaletteEntries(palette, 0, entries, got.data()), entries);
    for (size_t i = 0; i < got.size(); ++i) {
        // Red comes first in a PALETTEENTRY, blue first in the file's table, so a missing swap
        // would show as a wrong colour.
        Rgb color = (Rgb{got[i].peRed} << 16) | (Rgb{got[i].peGreen} << 8) | got[i].peBlue;
        EXPECT_EQ(color, c.palette[i]) << "entry " << i;
        EXPECT_EQ(got[i].peFlags, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(DibSmallFiles, DibLoad, ::testing::ValuesIn(LoadCases()),
                         [](const ::testing::TestParamInfo<LoadCase>& info) { return std::string(info.param.name); });

// Paints a whole picture at its own size at the canvas's top left.
int PaintWhole(CDibImage& image, const Canvas& canvas)
{
    // Source and destination are the same rectangle, so nothing is stretched. It takes its size
    // from the image, which keeps it after a failed load.
    RECT whole{0, 0, image.GetWidth(), image.GetHeight()};
    return image.Paint(canvas.Dc(), whole, whole);
}

// Every pixel has the same index, and colorsUsed is the table's size, so a short table is read as
// such. The padding is added row by row: 5 pixels take 8 bytes.
Bytes EightBit(const std::vector<uint32_t>& table, int32_t width, int32_t height, uint8_t index)
{
    Bytes bits;
    for (int32_t y = 0; y < height; ++y) {
        bits.insert(bits.end(), static_cast<size_t>(width), index);
        while (bits.size() % 4)
            bits.push_back(0);
    }
    return BmpFile(Fields(width, height, 8, BI_RGB, static_cast<uint32_t>(table.size())), table, bits);
}

TEST(DibLoadAgain, SecondLoadReleasesTheFirst)
{
    TempFile first(EightBit(Colors(4), 5, 4, 2));
    TempFile second(SixColors24());
    CDibImage image;
    ASSERT_TRUE(image.Load(first.Path()));
    Canvas canvas(5, 4);
    ASSERT_NE(PaintWhole(image, canvas), 0);
    HPALETTE firstPalette = image.GetPalette();
    ASSERT_NE(firstPalette, nullptr);

    ASSERT_TRUE(image.Load(second.Path()));
    // The handle was noted before the second load. GetObjectType answers 0 for a handle that no
    // longer names an object, which is how the deletion shows.
    EXPECT_EQ(::GetObjectType(firstPalette), 0u) << "the first picture's palette was not deleted";
    EXPECT_EQ(image.GetWidth(), 3);
    EXPECT_EQ(image.GetHeight(), 2);
    // Wipes the first picture, so the comparison below sees only what the second one draws.
    canvas.Fill(Canvas::kUntouched);
    ASSERT_NE(PaintWhole(image, canvas), 0);
    EXPECT_EQ(canvas.Pixels(3, 2), kSixColors);
    EXPECT_EQ(image.GetPalette(), nullptr);
}

// A second load that fails leaves nothing to paint, but the earlier size.
TEST(DibLoadAgain, FailedLoadKeepsTheEarlierSize)
{
    TempFile good(SixColors24());
    // The width of 7 is valid and only the height is refused. If Load took over the size before it
    // had checked the whole header, GetWidth would answer 7 below.
    TempFile damaged(Damaged([](BmpFields& f) { f.width = 7; f.height = 0; }));
    TempFile empty;
    const std::string missing = good.Path() + ".missing";
    // Three ways to fail: a refused header, a file without content and a path that doesn't exist.
    for (const std::string& path : {damaged.Path(), empty.Path(), missing}) {
        SCOPED_TRACE(path);
        // A new image for each path, so each failure follows a successful load.
        CDibImage image;
        ASSERT_TRUE(image.Load(good.Path()));
        EXPECT_FALSE(image.Load(path));
        EXPECT_EQ(image.GetWidth(), 3);
        EXPECT_EQ(image.GetHeight(), 2);
        Canvas canvas(3, 2);
        // The rectangle is still 3 x 2, so the 0 comes from there being no picture, not from an
        // empty area.
        EXPECT_EQ(PaintWhole(image, canvas), 0);
        EXPECT_EQ(canvas.At(0, 0), Canvas::kUntouched);
    }
}

TEST(DibLoadAgain, SamePathChangesNothing)
{
    TempFile file(EightBit(Colors(4), 3, 2, 1));
    CDibImage image;
    ASSERT_TRUE(image.Load(file.Path()));
    Canvas canvas(5, 5);
    ASSERT_NE(PaintWhole(image, canvas), 0);
    HPALETTE palette = image.GetPalette();

    // The file under the same path now differs in size and index, so reading it again would show
    // in the width and in the colour.
    ASSERT_TRUE(file.Write(EightBit(Colors(4), 5, 5, 3)));
    // Load answers true for the path it already holds without taking in the new content: the width
    // stays 3 and the palette handle is the same one.
    EXPECT_TRUE(image.Load(file.Path()));
    EXPECT_EQ(image.GetWidth(), 3);
    EXPECT_EQ(image.GetPalette(), palette);
    canvas.Fill(Canvas::kUntouched);
    ASSERT_NE(PaintWhole(image, canvas), 0);
    // Entry 1 belongs to the first content; the new content would give entry 3.
    EXPECT_EQ(canvas.At(0, 0), Colors(4)[1]);

    // Once released, the same path is read again.
    image.Free();
    // Free also makes the image forget the path, so this load reads the 5 x 5 picture.
    EXPECT_TRUE(image.Load(file.Path()));
    EXPECT_EQ(image.GetWidth(), 5);
}

TEST(DibLoadAgain, SamePathIsTriedAgainAfterARefusal)
{
    TempFile file(Damaged([](BmpFields& f) { f.bitCount = 3; }));
    CDibImage image;
    ASSERT_FALSE(image.Load(file.Path()));
    // Only a path that loaded counts as held. Were the refused one remembered too, the repaired
    // file would never be read.
    ASSERT_TRUE(file.Write(SixColors24()));
    EXPECT_TRUE(image.Load(file.Path()));
    EXPECT_EQ(image.GetWidth(), 3);
}

// The block of a cut-off picture is zero-filled, not left with whatever
// the heap held before, such as the previous picture of the same size.
TEST(DibLoadAgain, MissingBitsAreZeroNotEarlierMemory)
{
    const int side = 64;
    std::vector<std::vector<Rgb>> whiteRows(side, std::vector<Rgb>(side, kWhite));
    TempFile white(BmpFile(Fields(side, side, 24), {}, Rows24(whiteRows)));
    // One row out of 64 is written, and being first in the file it is the bottom one.
    std::vector<std::vector<Rgb>> redRow(1, std::vector<Rgb>(side, kRed));
    TempFile cut(BmpFile(Fields(side, side, 24), {}, Rows24(redRow)));

    CDibImage image;
    // Both pictures need a block of the same size, so the heap may well hand the white one's
    // memory to the cut one. Repeating makes that more likely.
    for (int round = 0; round < 3; ++round) {
        ASSERT_TRUE(image.Load(white.Path()));
        ASSERT_TRUE(image.Load(cut.Path()));
        Canvas canvas(side, side);
        ASSERT_NE(PaintWhole(image, canvas), 0);
        // The only row in the file lands at y = 63; the 63 rows above it must be black, where
        // leftover memory could show white.
        EXPECT_EQ(canvas.At(0, side - 1), kRed);
        for (int y = 0; y < side - 1; ++y)
            for (int x = 0; x < side; ++x)
                ASSERT_EQ(canvas.At(x, y), kBlack) << x << "," << y;
    }
}

TEST(DibReadDib, FileErrorLeavesThePictureEmpty)
{
    TempFile file(SixColors24());
    CDibImage image;
    ASSERT_TRUE(image.Load(file.Path()));
    // Opened for writing only, so the failure comes from reading inside ReadDib, not from opening
    // the file.
    CFile writeOnly;
    ASSERT_TRUE(writeOnly.Open(file.Path(), CFile::modeWrite));
    EXPECT_FALSE(image.ReadDib(writeOnly));
    Canvas canvas(3, 2);
    // The picture loaded before is gone as well: ReadDib doesn't fall back on it when reading
    // fails.
    EXPECT_EQ(PaintWhole(image, canvas), 0);
    EXPECT_EQ(canvas.At(0, 0), Canvas::kUntouched);
    EXPECT_FALSE(image.MakePalette());
}

TEST(DibPalette, MadeOnceFromTheColorTable)
{
    TempFile eight(EightBit(Colors(4), 2, 2, 0));
    TempFile rgb(SixColors24());
    CDibImage image;
    EXPECT_FALSE(image.MakePalette()) << "nothing held";

    ASSERT_TRUE(image.Load(rgb.Path()));
    // True means that nothing went wrong, not that there is a palette: a picture without a colour
    // table gives true and a null handle.
    EXPECT_TRUE(image.MakePalette());
    EXPECT_EQ(image.GetPalette(), nullptr);

    ASSERT_TRUE(image.Load(eight.Path()));
    EXPECT_TRUE(image.MakePalette());
    HPALETTE palette = image.GetPalette();
    ASSERT_NE(palette, nullptr);
    // A second call keeps the handle it has. Making a new one would leave the caller's copy stale
    // or leak the first.
    EXPECT_TRUE(image.MakePalette());
    EXPECT_EQ(image.GetPalette(), palette);
    // Counted in bytes, not entries: 4 colours of 4 bytes each.
    EXPECT_EQ(image.PaletteSize(), 16);

    image.Free();
    // The image owns the palette, so a handle taken from GetPalette is dead once Free has run.
    EXPECT_EQ(::GetObjectType(palette), 0u);
    EXPECT_EQ(image.GetPalette(), nullptr);
    EXPECT_FALSE(image.MakePalette());
}

TEST(DibPaint, NothingHeldDrawsNothing)
{
    CDibImage image;
    Canvas canvas(4, 4);
    RECT rect{0, 0, 4, 4};
    EXPECT_EQ(image.Paint(canvas.Dc(), rect, rect), 0);
    // Both forms of Paint are tried, the first with a bare handle at equal size, this one with a
    // CDC and a stretch.
    CDC dc(canvas.Dc());
    EXPECT_EQ(image.Paint(&dc, rect, RECT{0, 0, 8, 8}), 0);
    EXPECT_EQ(canvas.Pixels(4, 4), std::vector<Rgb>(16, Canvas::kUntouched));
}

// One call of Paint on the 3 x 2 picture. dest must measure 3 * scale by 2 * scale, as the test
// works out the expected pixels from scale and takes only the corner from dest.
struct PathCase {
    const char* name;
    int32_t height;  // 2: bottom-up, -2: top-down
    RECT source;
    RECT dest;
    int scale;       // dest pixels per picture pixel
};

void PrintTo(const PathCase& c, std::ostream* os) { *os << c.name; }

class DibPaintPath : public ::testing::TestWithParam<PathCase> {};

// The picture lands right way up at dest, at its own size or stretched.
TEST_P(DibPaintPath, DrawsTheRightWayUp)
{
    const PathCase& c = GetParam();
    TempFile file(SixColors24(c.height));
    CDibImage image;
    ASSERT_TRUE(image.Load(file.Path()));
    Canvas canvas(12, 8);
    ::SetStretchBltMode(canvas.Dc(), HALFTONE);
    // The mode was set to HALFTONE just before, so finding COLORONCOLOR afterwards proves that
    // Paint sets it itself, at own size too, and leaves it set.
    CDC dc(canvas.Dc());
    EXPECT_NE(image.Paint(&dc, c.source, c.dest), 0);
    EXPECT_EQ(::GetStretchBltMode(canvas.Dc()), COLORONCOLOR);

    for (int y = 0; y < canvas.Height(); ++y) {
        for (int x = 0; x < canvas.Width(); ++x) {
            int px = x - c.dest.left;
            int py = y - c.dest.top;
            // Checked before the division below, because -1 / 2 is 0 in C++ and would count a
            // pixel left of dest as part of the picture.
            bool inside = px >= 0 && py >= 0 && px < 3 * c.scale && py < 2 * c.scale;
            // With dest at (1, 2) and scale 2, canvas pixel (6, 5) has px 5 and py 3, so index 3 /
            // 2 * 3 + 5 / 2 = 5, the blue at the lower right.
            Rgb expected = inside ? kSixColors[(py / c.scale) * 3 + px / c.scale] : Canvas::kUntouched;
            ASSERT_EQ(canvas.At(x, y), expected) << "at " << x << "," << y;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    DibPaths, DibPaintPath,
    ::testing::Values(PathCase{"BottomUpOwnSize", 2, {0, 0, 3, 2}, {2, 1, 5, 3}, 1},
                      PathCase{"TopDownOwnSize", -2, {0, 0, 3, 2}, {2, 1, 5, 3}, 1},
                      // At its own size only dest counts: the source's origin is not used.
                      PathCase{"OwnSizeSourceElsewhere", 2, {7, 5, 10, 7}, {0, 0, 3, 2}, 1},
                      PathCase{"BottomUpStretched", 2, {0, 0, 3, 2}, {1, 2, 7, 6}, 2},
                      PathCase{"TopDownStretched", -2, {0, 0, 3, 2}, {1, 2, 7, 6}, 2},
                      PathCase{"TopDownStretchedThreeTimes", -2, {0, 0, 3, 2}, {0, 0, 9, 6}, 3}),
    [](const ::testing::TestParamInfo<PathCase>& info) { return std::string(info.param.name); });

TEST(DibPaint, SelectsTheEarlierPaletteBack)
{
    TempFile eight(EightBit(Colors(4), 2, 2, 3));
    TempFile rgb(SixColors24());
    PALETTEENTRY entry{10, 20, 30, 0};
    // LOGPALETTE is declared with room for one entry, so a palette of one colour needs no extra
    // memory.
    LOGPALETTE logical{0x300, 1, {entry}};
    CPalette own;
    ASSERT_TRUE(own.CreatePalette(&logical));

    // The first picture brings a palette of its own that Paint may select, the second has none;
    // each is drawn at equal size and stretched, so the earlier palette is checked four times.
    for (const std::string& path : {eight.Path(), rgb.Path()}) {
        for (RECT dest : {RECT{0, 0, 2, 2}, RECT{0, 0, 4, 4}}) {
            SCOPED_TRACE(path + (dest.right == 2 ? " own size" : " stretched"));
            CDibImage image;
            ASSERT_TRUE(image.Load(path));
            Canvas canvas(4, 4);
            // The stock palette is kept and put back at the end of the round, so own is no longer
            // selected anywhere when it is destroyed.
            HPALETTE stock = ::SelectPalette(canvas.Dc(), own.GetHandle(), FALSE);
            EXPECT_NE(image.Paint(canvas.Dc(), RECT{0, 0, 2, 2}, dest), 0);
            EXPECT_EQ(::GetCurrentObject(canvas.Dc(), OBJ_PAL), own.GetHandle());
            ::SelectPalette(canvas.Dc(), stock, FALSE);
        }
    }
}

}  // namespace
