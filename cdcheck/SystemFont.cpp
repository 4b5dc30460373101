#include "cdcheck/SystemFont.h"

// Measured once under Wine 8 (Debian), in the English ANSI code page, by
// tests/tools/SystemFontTable.cpp through cdcheck's own DescriptionBox,
// CharUpperBuffA and lstrcmpiA; tests/cdcheck/SystemFontTable_test.cpp checks them against
// Wine on every run. On a real Windows cdcheck.exe measures its own system's
// font instead, which may differ from these.
namespace {

constexpr int kDescriptionTextWidth = 400;

// The bytes that lstrcmpiA takes for other text than their capital; every
// other byte is its capital.
struct NameKey {
    unsigned char byte;
    const char* key;
};
constexpr NameKey kNameKeys[] = {
    {0x88, "^"}, {0x8C, "OE"}, {0x9C, "OE"}, {0xAD, ""}, {0xC6, "AE"},
    {0xDE, "TH"}, {0xDF, "SS"}, {0xE6, "AE"}, {0xFE, "TH"},
};

}  // namespace

const unsigned char kSystemFontWidths[256] = {
    7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7,  // 0x00
    7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7,  // 0x10
    5, 6, 7, 11, 9, 13, 11, 4, 6, 6, 7, 11, 5, 6, 5, 5,  // 0x20
    9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 6, 6, 11, 11, 11, 7,  // 0x30
    13, 10, 10, 9, 11, 9, 9, 10, 11, 5, 5, 10, 8, 13, 11, 11,  // 0x40
    9, 11, 10, 9, 9, 10, 10, 14, 10, 9, 9, 6, 5, 6, 11, 7,  // 0x50
    7, 8, 9, 7, 9, 9, 6, 9, 9, 5, 5, 8, 5, 14, 9, 9,  // 0x60
    9, 9, 7, 7, 7, 9, 8, 12, 8, 8, 7, 9, 5, 9, 11, 7,  // 0x70
    9, 7, 5, 6, 8, 13, 7, 7, 7, 18, 9, 6, 14, 7, 9, 7,  // 0x80
    7, 5, 5, 8, 8, 8, 7, 13, 7, 13, 7, 6, 14, 7, 7, 9,  // 0x90
    5, 6, 9, 9, 8, 9, 5, 7, 7, 13, 7, 8, 11, 6, 13, 7,  // 0xA0
    7, 11, 6, 6, 7, 9, 8, 5, 7, 6, 7, 8, 14, 14, 14, 7,  // 0xB0
    10, 10, 10, 10, 10, 10, 14, 9, 9, 9, 9, 9, 5, 5, 5, 5,  // 0xC0
    11, 11, 11, 11, 11, 11, 11, 11, 11, 10, 10, 10, 10, 9, 9, 9,  // 0xD0
    8, 8, 8, 8, 8, 8, 14, 7, 9, 9, 9, 9, 5, 5, 5, 5,  // 0xE0
    9, 9, 9, 9, 9, 9, 9, 11, 9, 9, 9, 9, 9, 8, 9, 8,  // 0xF0
};

const unsigned char kAnsiCapitals[256] = {
    0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15,  // 0x00
    16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31,  // 0x10
    32, 33, 34, 35, 36, 37, 38, 39, 40, 41, 42, 43, 44, 45, 46, 47,  // 0x20
    48, 49, 50, 51, 52, 53, 54, 55, 56, 57, 58, 59, 60, 61, 62, 63,  // 0x30
    64, 65, 66, 67, 68, 69, 70, 71, 72, 73, 74, 75, 76, 77, 78, 79,  // 0x40
    80, 81, 82, 83, 84, 85, 86, 87, 88, 89, 90, 91, 92, 93, 94, 95,  // 0x50
    96, 65, 66, 67, 68, 69, 70, 71, 72, 73, 74, 75, 76, 77, 78, 79,  // 0x60
    80, 81, 82, 83, 84, 85, 86, 87, 88, 89, 90, 123, 124, 125, 126, 127,  // 0x70
    128, 129, 130, 131, 132, 133, 134, 135, 136, 137, 138, 139, 140, 141, 142, 143,  // 0x80
    144, 145, 146, 147, 148, 149, 150, 151, 152, 153, 138, 155, 140, 157, 142, 159,  // 0x90
    160, 161, 162, 163, 164, 165, 166, 167, 168, 169, 170, 171, 172, 173, 174, 175,  // 0xA0
    176, 177, 178, 179, 180, 181, 182, 183, 184, 185, 186, 187, 188, 189, 190, 191,  // 0xB0
    192, 193, 194, 195, 196, 197, 198, 199, 200, 201, 202, 203, 204, 205, 206, 207,  // 0xC0
    208, 209, 210, 211, 212, 213, 214, 215, 216, 217, 218, 219, 220, 221, 222, 223,  // 0xD0
    192, 193, 194, 195, 196, 197, 198, 199, 200, 201, 202, 203, 204, 205, 206, 207,  // 0xE0
    208, 209, 210, 211, 212, 213, 214, 247, 216, 217, 218, 219, 220, 221, 222, 159,  // 0xF0
};

int TableTextWidth() { return kDescriptionTextWidth; }

int TableLineWidth(const std::string& line)
{
    int width = 0;
    for (char c : line)
        width += kSystemFontWidths[static_cast<unsigned char>(c)];
    return width;
}

std::string TableFolded(const std::string& name)
{
    std::string folded = name;
    for (char& c : folded)
        c = static_cast<char>(kAnsiCapitals[static_cast<unsigned char>(c)]);
    return folded;
}

std::string TableNameKey(const std::string& name)
{
    std::string key;
    for (char c : name) {
        const auto byte = static_cast<unsigned char>(c);
        const NameKey* own = nullptr;
        for (const NameKey& entry : kNameKeys)
            if (entry.byte == byte)
                own = &entry;
        if (own)
            key += own->key;
        else
            key += static_cast<char>(kAnsiCapitals[byte]);
    }
    return key;
}
