// CDibImage on pictures made elsewhere: ImageMagick's, compared pixel for
// pixel with ImageMagick's own decoding, and the damaged files that
// gdk-pixbuf tests itself with.
#include "imaging/DibImage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "common/HostPath.h"
#include "unit/PictureTesting.h"

using namespace picture_testing;

namespace {

// An unset variable stays an empty string instead of turning into "\imaging\", so callers can tell
// it from a real folder; they assert on that first.
std::string FixtureFolder()
{
    std::string data = PathFromEnvironment("TEST_DATA_DIR");
    return data.empty() ? data : data + "\\imaging\\";
}

// Reads four bytes, low byte first; the caller makes sure that at + 3 is inside. The top byte is
// widened to unsigned before its shift, since a value of 0x80 or more would reach the sign bit of
// an int.
uint32_t Dword(const Bytes& b, size_t at)
{
    return b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (static_cast<uint32_t>(b[at + 3]) << 24);
}

// The counterpart of Dword: -2 passed as unsigned is stored as FE FF FF FF.
void SetDword(Bytes& b, size_t at, uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        b[at + i] = static_cast<uint8_t>(value >> (8 * i));
}

// The same uncompressed picture stored top row first.
Bytes TopDown(Bytes file)
{
    // The fixed places in the headers: 10 is the offset of the bits, 18 the width, 22 the height,
    // 28 the bit count. The height must be positive on entry, as it bounds the loop below.
    const uint32_t offBits = Dword(file, 10);
    const int32_t width = static_cast<int32_t>(Dword(file, 18));
    const int32_t height = static_cast<int32_t>(Dword(file, 22));
    const uint32_t bitCount = file[28] | (file[29] << 8);
    // Rows are padded to 4 bytes: 3 pixels of 24 bits are 9 bytes and take 12.
    const size_t stride = (bitCount * width + 31) / 32 * 4;
    // Rows are read from the untouched input and written to this copy; swapping in place would
    // overwrite rows still to be read.
    Bytes flipped = file;
    for (int32_t y = 0; y < height; ++y)
        std::copy(file.begin() + offBits + y * stride, file.begin() + offBits + (y + 1) * stride,
                  flipped.begin() + offBits + (height - 1 - y) * stride);
    // A negative height is what marks the first stored row as the top one. Without it the reversed
    // rows would show upside down.
    SetDword(flipped, 22, static_cast<uint32_t>(-height));
    return flipped;
}

struct Reference {
    std::string name;  // fixture name, without .bmp and .rgb
    bool topDown;      // flipped here before loading
};

// GoogleTest finds this by argument type and prints the fixture's name in its messages instead of
// the raw bytes of the struct.
void PrintTo(const Reference& r, std::ostream* os) { *os << r.name << (r.topDown ? " top-down" : ""); }

// Loads one fixture for each test and holds ImageMagick's decoding beside it. The .rgb file is not
// flipped for top-down cases, because both row orders must show the same picture.
class DibReference : public ::testing::TestWithParam<Reference> {
protected:
    // A fatal assertion here keeps the test body from running, so the bodies can rely on a loaded
    // image and a reference of the right size.
    void SetUp() override
    {
        const std::string folder = FixtureFolder();
        ASSERT_FALSE(folder.empty()) << "TEST_DATA_DIR is not set";
        m_bmp = ReadWholeFile(folder + GetParam().name + ".bmp");
        m_rgb = ReadWholeFile(folder + GetParam().name + ".rgb");
        // More than 54 bytes means both headers are there, which TopDown needs before it reads its
        // fields.
        ASSERT_GT(m_bmp.size(), 54u) << "missing fixture " << GetParam().name << ": is ImageMagick installed?";
        if (GetParam().topDown)
            m_bmp = TopDown(m_bmp);
        m_file.Write(m_bmp);
        ASSERT_TRUE(m_image.Load(m_file.Path()));
        // Three bytes a pixel without row padding; this also keeps Expected inside m_rgb.
        ASSERT_EQ(m_rgb.size(), 3u * m_image.GetWidth() * m_image.GetHeight());
    }

    // Red, green and blue follow each other, top row first. In a picture 3 wide, pixel (1, 1)
    // starts at 3 * (1 * 3 + 1) = 12.
    Rgb Expected(int x, int y) const
    {
        size_t at = 3 * (static_cast<size_t>(y) * m_image.GetWidth() + x);
        return (Rgb{m_rgb[at]} << 16) | (Rgb{m_rgb[at + 1]} << 8) | m_rgb[at + 2];
    }

    Bytes m_bmp;
    Bytes m_rgb;
    TempFile m_file;
    CDibImage m_image;
};

TEST_P(DibReference, OwnSizeMatchesEveryPixel)
{
    const int width = m_image.GetWidth();
    const int height = m_image.GetHeight();
    Canvas canvas(width, height);
    RECT whole{0, 0, width, height};
    // At its own size the result must be the height in rows; the stretched test below asks only
    // for something other than 0.
    ASSERT_EQ(m_image.Paint(canvas.Dc(), whole, whole), height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            ASSERT_EQ(canvas.At(x, y), Expected(x, y)) << "at " << x << "," << y;
}

TEST_P(DibReference, TwiceTheSizeMatchesEveryPixel)
{
    const int width = m_image.GetWidth();
    const int height = m_image.GetHeight();
    Canvas canvas(2 * width, 2 * height);
    ASSERT_NE(m_image.Paint(canvas.Dc(), RECT{0, 0, width, height}, RECT{0, 0, 2 * width, 2 * height}), 0);
    // Each picture pixel must fill a 2 x 2 block unblended: canvas columns 4 and 5 both compare
    // with picture column 2.
    for (int y = 0; y < 2 * height; ++y)
        for (int x = 0; x < 2 * width; ++x)
            ASSERT_EQ(canvas.At(x, y), Expected(x / 2, y / 2)) << "at " << x << "," << y;
}

INSTANTIATE_TEST_SUITE_P(
    DibImageMagick, DibReference,
    ::testing::Values(Reference{"gradient1", false}, Reference{"gradient4", false}, Reference{"gradient8", false},
                      Reference{"gradient24", false}, Reference{"gradient32", false},
                      Reference{"gradient8rle", false}, Reference{"shapes8rle", false},
                      Reference{"gradient8", true}, Reference{"gradient24", true},
                      // Rows that end inside a byte, or need padding of their own.
                      Reference{"gradient1w33", false}, Reference{"gradient4w9", false},
                      Reference{"gradient4w17", false}, Reference{"gradient8w5", false},
                      Reference{"gradient24w3", false}),
    [](const ::testing::TestParamInfo<Reference>& info) {
        // Test names must be unique, and gradient8 and gradient24 occur in both row orders.
        return info.param.name + (info.param.topDown ? "TopDown" : "");
    });

// Loading is refused or succeeds; either way painting what loaded is safe.
void LoadAndPaint(const std::string& path)
{
    // A new image for each call, so nothing is carried over from an earlier file at the same path.
    // There is no assertion here: a refusal is as good as a load, and only a crash would fail the
    // test.
    CDibImage image;
    if (!image.Load(path))
        return;
    Canvas canvas(48, 48);
    // The size is whatever the header claims and may be far larger than the 48 x 48 canvas, which
    // puts GDI's clipping to use as well.
    RECT own{0, 0, image.GetWidth(), image.GetHeight()};
    image.Paint(canvas.Dc(), own, own);
    image.Paint(canvas.Dc(), own, RECT{0, 0, 48, 48});
}

// Adds to found and goes into subfolders. A folder that can't be listed adds nothing and reports
// nothing, so the caller checks for an empty result.
void FindBmpFiles(const std::string& folder, std::vector<std::string>& found)
{
    WIN32_FIND_DATAA entry;
    HANDLE search = ::FindFirstFileA((folder + "\\*").c_str(), &entry);
    if (search == INVALID_HANDLE_VALUE)
        return;
    do {
        std::string name = entry.cFileName;
        // Following these two entries would recurse without end.
        if (name == "." || name == "..")
            continue;
        std::string path = folder + "\\" + name;
        // The length is tested before the last four characters are compared, so the pointer can't
        // fall before the start of a short name. The comparison ignores case.
        if (entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
            FindBmpFiles(path, found);
        else if (name.size() > 4 && ::lstrcmpiA(name.c_str() + name.size() - 4, ".bmp") == 0)
            found.push_back(path);
    } while (::FindNextFileA(search, &entry));
    ::FindClose(search);
}

TEST(DibHostileFiles, GdkPixbufTestImagesLoadOrAreRefused)
{
    std::vector<std::string> files;
    FindBmpFiles(WindowsPath(GDK_PIXBUF_TEST_IMAGES), files);
    // With no files the loop would run zero times and the test would pass without testing
    // anything.
    ASSERT_FALSE(files.empty()) << "no .bmp files under " << GDK_PIXBUF_TEST_IMAGES
                                << ": is gdk-pixbuf-tests installed?";
    for (const std::string& path : files) {
        SCOPED_TRACE(path);
        LoadAndPaint(path);
    }
}

// Every header byte of ImageMagick's pictures set to telling values, and
// the pictures cut off at every length through the headers and beyond.
TEST(DibHostileFiles, DamagedFixturesLoadOrAreRefused)
{
    const std::string folder = FixtureFolder();
    ASSERT_FALSE(folder.empty()) << "TEST_DATA_DIR is not set";
    // One path serves every damaged version, which works because LoadAndPaint starts with an empty
    // image each time.
    TempFile file;
    for (const char* name : {"gradient1", "gradient8", "gradient24", "gradient8rle", "shapes8rle"}) {
        const Bytes good = ReadWholeFile(folder + name + ".bmp");
        ASSERT_GT(good.size(), 54u) << name;
        for (size_t at = 0; at < 54; ++at) {
            // Zero, one, the largest positive signed byte, the sign bit alone and all bits set; in
            // the high byte of a field they make it huge or negative. That is 54 * 5 = 270 files
            // for each picture.
            for (uint8_t value : {0x00, 0x01, 0x7F, 0x80, 0xFF}) {
                Bytes bad = good;
                bad[at] = value;
                SCOPED_TRACE(std::string(name) + " byte " + std::to_string(at) + "=" + std::to_string(value));
                ASSERT_TRUE(file.Write(bad));
                LoadAndPaint(file.Path());
            }
        }
        // Steps of 1 up to length 70, which covers both headers and the start of what follows,
        // then 131, 192 and so on. The full length is never written.
        for (size_t length = 0; length < good.size(); length += length < 70 ? 1 : 61) {
            SCOPED_TRACE(std::string(name) + " cut at " + std::to_string(length));
            ASSERT_TRUE(file.Write(Bytes(good.begin(), good.begin() + length)));
            LoadAndPaint(file.Path());
        }
    }
}

// Run-length codes scrambled: GDI gets only the bytes that are there.
TEST(DibHostileFiles, ScrambledRunLengthsPaintSafely)
{
    const std::string folder = FixtureFolder();
    ASSERT_FALSE(folder.empty()) << "TEST_DATA_DIR is not set";
    TempFile file;
    for (const char* name : {"gradient8rle", "shapes8rle"}) {
        const Bytes good = ReadWholeFile(folder + name + ".bmp");
        ASSERT_GT(good.size(), 54u) << name;
        const uint32_t offBits = Dword(good, 10);
        // A fixed seed gives the same damage on each run, so a failing round can be repeated.
        uint32_t seed = 12345;
        for (int round = 0; round < 200; ++round) {
            Bytes bad = good;
            for (int change = 0; change < 8; ++change) {
                // Unsigned arithmetic wraps modulo 2^32 by definition, which this generator relies
                // on.
                seed = seed * 1103515245 + 12345;
                // The position stays between offBits and the end, so headers and colour table
                // remain intact and only the codes suffer. The shift drops the low bits, which
                // repeat quickly in a generator of this kind.
                size_t at = offBits + (seed >> 8) % (bad.size() - offBits);
                bad[at] = static_cast<uint8_t>(seed >> 24);
            }
            SCOPED_TRACE(std::string(name) + " round " + std::to_string(round));
            ASSERT_TRUE(file.Write(bad));
            LoadAndPaint(file.Path());
        }
    }
}

}  // namespace
