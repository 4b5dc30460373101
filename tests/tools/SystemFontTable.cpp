// Prints the tables of cdcheck/SystemFont.cpp as this system measures them:
// the description box's formatting width, each byte's width in the System
// font, each byte's capital, and the bytes that lstrcmpiA takes for other
// text than their capital: one left out between two letters, or the same
// as another byte's capital or as two letters. Run it under Wine and put
// its output in place of the tables there.
#include <windows.h>

#include <cstdio>
#include <string>

#include "cdcheck/DescriptionBox.h"

namespace {

void PrintTable(const char* name, const int (&values)[256])
{
    std::printf("const unsigned char %s[256] = {\n", name);
    for (int row = 0; row < 256; row += 16) {
        std::printf("   ");
        for (int i = row; i < row + 16; ++i)
            std::printf(" %d,", values[i]);
        std::printf("  // 0x%02X\n", row);
    }
    std::printf("};\n");
}

}  // namespace

int main()
{
    DescriptionBox box;
    std::printf("constexpr int kDescriptionTextWidth = %d;\n\n", box.TextWidth());
    int widths[256], capitals[256];
    for (int byte = 0; byte < 256; ++byte) {
        widths[byte] = box.LineWidth(std::string(1, static_cast<char>(byte)));
        char one = static_cast<char>(byte);
        ::CharUpperBuffA(&one, 1);
        capitals[byte] = static_cast<unsigned char>(one);
    }
    PrintTable("kSystemFontWidths", widths);
    std::printf("\n");
    PrintTable("kAnsiCapitals", capitals);

    std::printf("\nconstexpr NameKey kNameKeys[] = {\n");
    for (int byte = 1; byte < 256; ++byte) {
        const std::string one(1, static_cast<char>(byte));
        if (::lstrcmpiA(("a" + one + "b").c_str(), "ab") == 0)
            std::printf("    {0x%02X, \"\"},\n", byte);
        for (int other = 1; other < 256; ++other) {
            const std::string capital(1, static_cast<char>(capitals[other]));
            if (capitals[other] != capitals[byte] && other < byte && ::lstrcmpiA(one.c_str(), capital.c_str()) == 0)
                std::printf("    {0x%02X, \"%s\"},\n", byte, capital.c_str());
        }
        for (char x = 'A'; x <= 'Z'; ++x)
            for (char y = 'A'; y <= 'Z'; ++y)
                if (::lstrcmpiA(one.c_str(), std::string{x, y}.c_str()) == 0)
                    std::printf("    {0x%02X, \"%c%c\"},\n", byte, x, y);
    }
    std::printf("};\n");
    return 0;
}
