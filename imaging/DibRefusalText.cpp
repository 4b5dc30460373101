// DibRefusalText has a file of its own: only cdcheck.exe calls it, and
// install.exe, which links DibHeader.cpp, would otherwise carry its texts.
#include "imaging/DibHeader.h"

namespace {

const char* InfoHeaderName(uint32_t size)
{
    switch (size) {
    case 12: return " (an OS/2 BITMAPCOREHEADER)";
    case 64: return " (an OS/2 2.x header)";
    case 52:
    case 56: return " (a BITMAPV2/V3INFOHEADER)";
    case 108: return " (a BITMAPV4HEADER)";
    case 124: return " (a BITMAPV5HEADER)";
    default: return "";
    }
}

}  // namespace

std::string DibRefusalText(DibRefusal refusal, const BmpFileHeader& file, const BmpInfoHeader& info,
                           uint32_t fileLength)
{
    using std::to_string;
    switch (refusal) {
    case DibRefusal::None: return std::string();
    case DibRefusal::ShortHeaders:
        return "the file has " + to_string(fileLength) + " bytes, fewer than the " +
               to_string(kBmpFileHeaderBytes + kBmpInfoHeaderBytes) + " bytes of a BMP file's two headers";
    case DibRefusal::NoSignature: return "the file does not start with \"BM\": it is not a Windows BMP file";
    case DibRefusal::InfoHeaderSize:
        return "its info header has " + to_string(info.size) + " bytes" + InfoHeaderName(info.size) +
               ", and only 40-byte headers are drawn: save it as a Windows BMP with a 40-byte header "
               "(BITMAPINFOHEADER): in GIMP, Export As .bmp with 'Do not write color space information' "
               "ticked; with ImageMagick: `convert in.png BMP3:out.bmp`";
    case DibRefusal::BitCount:
        return to_string(info.bitCount) + " bits a pixel; only 1, 4, 8, 16, 24 and 32 are drawn: save it again "
               "as a Windows BMP of 24 bits a pixel: in GIMP, Export As .bmp with '24 bits R8 G8 B8' under "
               "Advanced Options; with ImageMagick: `convert in.png -type TrueColor BMP3:out.bmp`";
    case DibRefusal::Compression:
        return "compression " + to_string(info.compression) + " does not go with " + to_string(info.bitCount) +
               " bits a pixel (run lengths need 8 or 4 bits, bit fields 16 or 32; JPEG and PNG inside are not drawn)";
    case DibRefusal::Width: return "its width is " + to_string(info.width) + ": it must be above 0";
    case DibRefusal::Height: return "its height of " + to_string(info.height) + " cannot be drawn";
    case DibRefusal::TopDownRunLengths:
        return "run-length pictures cannot be stored top row first (negative height)";
    case DibRefusal::BitsPastEnd:
        return "its pixels would start at byte " + to_string(file.bitsOffset) + ", past the end of its " +
               to_string(fileLength) + " bytes";
    case DibRefusal::TooManyColors:
        return "it names " + to_string(info.colorsUsed) + " colours in its table; at most 256 are taken";
    case DibRefusal::TooLarge:
        return "its pixels take more than " + to_string(kMostPixelBytes >> 20) + " MB";
    case DibRefusal::CutOff:
        return "the file is cut off: its pixels need far more than its " + to_string(fileLength) + " bytes";
    }
    return std::string();
}
