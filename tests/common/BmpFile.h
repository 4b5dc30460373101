#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// The two headers of a bottom-up .BMP file with a 40-byte info header,
// `colors` table entries and `imageBytes` of pixels after them.
inline std::string BmpHeaders(int width, int height, int bitCount, uint32_t colors, uint32_t imageBytes)
{
    std::string file;
    auto put16 = [&](uint32_t v) { file += char(v & 0xFF); file += char((v >> 8) & 0xFF); };
    auto put32 = [&](uint32_t v) { put16(v & 0xFFFF); put16(v >> 16); };
    const uint32_t bitsOffset = 14 + 40 + 4 * colors;
    file += "BM";
    put32(bitsOffset + imageBytes);
    put32(0);
    put32(bitsOffset);
    put32(40);
    put32(static_cast<uint32_t>(width));
    put32(static_cast<uint32_t>(height));
    put16(1);
    put16(static_cast<uint32_t>(bitCount));
    put32(0);
    put32(imageBytes);
    put32(2835);
    put32(2835);
    put32(colors);
    put32(0);
    return file;
}

// The bytes of a bottom-up 24-bit .BMP file whose pixel (x, y), counted
// from the top left, has colour 0x00RRGGBB.
inline std::string Bmp24(int width, int height, const std::function<uint32_t(int x, int y)>& pixel)
{
    const uint32_t rowBytes = (static_cast<uint32_t>(width) * 3 + 3) & ~3u;
    const uint32_t imageBytes = rowBytes * static_cast<uint32_t>(height);
    std::string file = BmpHeaders(width, height, 24, 0, imageBytes);
    for (int row = height - 1; row >= 0; --row) {
        std::string line;
        for (int x = 0; x < width; ++x) {
            uint32_t c = pixel(x, row);
            line += char(c & 0xFF);
            line += char((c >> 8) & 0xFF);
            line += char((c >> 16) & 0xFF);
        }
        line.resize(rowBytes, '\0');
        file += line;
    }
    return file;
}

inline std::string SolidBmp24(int width, int height, uint32_t color)
{
    return Bmp24(width, height, [color](int, int) { return color; });
}
