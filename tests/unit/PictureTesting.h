#pragma once
// What the picture tests share: .BMP files written field by field, temporary
// files and folders, and a memory device context to paint on and read back.
#include <windows.h>

#include <cstdint>
#include <string>
#include <vector>

#include "common/TempFolder.h"
#include "framework/Gdi.h"
#include "framework/Wnd.h"

namespace picture_testing {

using Bytes = std::vector<uint8_t>;

// 0x00RRGGBB, as a 32-bit DIB section holds a pixel.
using Rgb = uint32_t;

inline void PutWord(Bytes& out, uint32_t value)
{
    out.push_back(static_cast<uint8_t>(value));
    out.push_back(static_cast<uint8_t>(value >> 8));
}

inline void PutDword(Bytes& out, uint32_t value)
{
    PutWord(out, value & 0xFFFF);
    PutWord(out, value >> 16);
}

// The header fields of a .BMP file; defaults make a sound bottom-up picture.
struct BmpFields {
    uint16_t type = 0x4D42;
    uint32_t offBits = 0;  // 0: right after the colour table
    uint32_t headerSize = 40;
    int32_t width = 1;
    int32_t height = 1;
    uint16_t bitCount = 24;
    uint32_t compression = BI_RGB;
    uint32_t sizeImage = 0;
    uint32_t colorsUsed = 0;
};

// A whole file: headers, `table` (colour masks and colours as 0x00RRGGBB,
// stored as RGBQUADs), `gap` junk bytes, then `bits`. When offBits is 0 and
// there is a gap, bfOffBits points past the gap.
inline Bytes BmpFile(BmpFields fields, const std::vector<uint32_t>& table, const Bytes& bits,
                     size_t gap = 0)
{
    const uint32_t bitsAt = static_cast<uint32_t>(14 + fields.headerSize + 4 * table.size() + gap);
    if (gap && !fields.offBits)
        fields.offBits = bitsAt;
    Bytes out;
    PutWord(out, fields.type);
    PutDword(out, static_cast<uint32_t>(bitsAt + bits.size()));
    PutDword(out, 0);
    PutDword(out, fields.offBits);
    PutDword(out, fields.headerSize);
    if (fields.headerSize == 12) {  // the old core header
        PutWord(out, static_cast<uint32_t>(fields.width));
        PutWord(out, static_cast<uint32_t>(fields.height));
        PutWord(out, 1);
        PutWord(out, fields.bitCount);
    } else {
        PutDword(out, static_cast<uint32_t>(fields.width));
        PutDword(out, static_cast<uint32_t>(fields.height));
        PutWord(out, 1);
        PutWord(out, fields.bitCount);
        PutDword(out, fields.compression);
        PutDword(out, fields.sizeImage);
        PutDword(out, 2835);
        PutDword(out, 2835);
        PutDword(out, fields.colorsUsed);
        PutDword(out, 0);
        for (uint32_t i = 40; i < fields.headerSize; ++i)
            out.push_back(0);
    }
    for (uint32_t entry : table)
        PutDword(out, entry);
    out.insert(out.end(), gap, 0xA5);
    out.insert(out.end(), bits.begin(), bits.end());
    return out;
}

// A 24-bit picture of one colour.
inline Bytes SolidPicture(int32_t width, int32_t height, Rgb color)
{
    Bytes bits;
    for (int32_t y = 0; y < height; ++y) {
        for (int32_t x = 0; x < width; ++x) {
            bits.push_back(static_cast<uint8_t>(color));
            bits.push_back(static_cast<uint8_t>(color >> 8));
            bits.push_back(static_cast<uint8_t>(color >> 16));
        }
        while (bits.size() % 4)
            bits.push_back(0);
    }
    BmpFields fields;
    fields.width = width;
    fields.height = height;
    return BmpFile(fields, {}, bits);
}

inline Bytes ReadWholeFile(const std::string& path)
{
    Bytes bytes;
    HANDLE file = ::CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return bytes;
    DWORD size = ::GetFileSize(file, nullptr);
    bytes.resize(size);
    DWORD read = 0;
    if (size && !::ReadFile(file, bytes.data(), size, &read, nullptr))
        read = 0;
    bytes.resize(read);
    ::CloseHandle(file);
    return bytes;
}

inline bool WriteWholeFile(const std::string& path, const Bytes& bytes)
{
    HANDLE file = ::CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return false;
    DWORD written = 0;
    bool ok = bytes.empty() ||
              (::WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr) &&
               written == bytes.size());
    ::CloseHandle(file);
    return ok;
}

inline std::string TempFolderPath()
{
    char folder[MAX_PATH];
    DWORD length = ::GetTempPathA(MAX_PATH, folder);
    return length && length < MAX_PATH ? std::string(folder, length) : std::string(".\\");
}

// A file of its own in the temporary folder, removed with the object.
class TempFile {
public:
    explicit TempFile(const Bytes& bytes = {})
    {
        char name[MAX_PATH];
        if (::GetTempFileNameA(TempFolderPath().c_str(), "dib", 0, name))
            m_path = name;
        Write(bytes);
    }
    TempFile(const TempFile&) = delete;
    TempFile& operator=(const TempFile&) = delete;
    ~TempFile()
    {
        if (!m_path.empty())
            ::DeleteFileA(m_path.c_str());
    }

    const std::string& Path() const { return m_path; }
    bool Write(const Bytes& bytes) const { return WriteWholeFile(m_path, bytes); }

private:
    std::string m_path;
};

// A memory device context with a 32-bit top-down DIB section selected,
// filled with one colour to start with, whose pixels can be read back.
class Canvas {
public:
    Canvas(int width, int height, Rgb fill = kUntouched) : m_width(width), m_height(height)
    {
        m_dc = ::CreateCompatibleDC(nullptr);
        BITMAPINFO info{};
        info.bmiHeader.biSize = sizeof info.bmiHeader;
        info.bmiHeader.biWidth = width;
        info.bmiHeader.biHeight = -height;
        info.bmiHeader.biPlanes = 1;
        info.bmiHeader.biBitCount = 32;
        info.bmiHeader.biCompression = BI_RGB;
        void* bits = nullptr;
        m_bitmap.Attach(::CreateDIBSection(m_dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0));
        m_pixels = static_cast<uint32_t*>(bits);
        m_oldBitmap = m_bitmap.GetSafeHandle() ? ::SelectObject(m_dc, m_bitmap.GetSafeHandle()) : nullptr;
        Fill(fill);
    }
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;
    ~Canvas()
    {
        if (m_oldBitmap)
            ::SelectObject(m_dc, m_oldBitmap);
        m_bitmap.DeleteObject();
        ::DeleteDC(m_dc);
    }

    // A colour no test picture uses, to see what was left alone.
    static constexpr Rgb kUntouched = 0x123456;

    bool IsReady() const { return m_dc && m_pixels; }
    HDC Dc() const { return m_dc; }
    int Width() const { return m_width; }
    int Height() const { return m_height; }

    void Fill(Rgb color)
    {
        ::GdiFlush();
        if (m_pixels)
            for (int i = 0; i < m_width * m_height; ++i)
                m_pixels[i] = color;
    }
    Rgb At(int x, int y) const
    {
        ::GdiFlush();
        return m_pixels[y * m_width + x] & 0xFFFFFF;
    }
    // The top left width x height pixels, row by row from the top.
    std::vector<Rgb> Pixels(int width, int height) const
    {
        std::vector<Rgb> pixels;
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                pixels.push_back(At(x, y));
        return pixels;
    }

private:
    int m_width;
    int m_height;
    HDC m_dc = nullptr;
    CGdiObject m_bitmap;
    HGDIOBJ m_oldBitmap = nullptr;
    uint32_t* m_pixels = nullptr;
};

// A visible top-level window of our own class, which reflects WM_DRAWITEM
// and WM_CTLCOLOR* to its child controls' objects.
class ParentWindow : public CWnd {
public:
    ParentWindow()
    {
        const char* windowClass = RegisterWndClass(0, ::LoadCursorA(nullptr, IDC_ARROW),
                                                   static_cast<HBRUSH>(::GetStockObject(GRAY_BRUSH)), nullptr);
        CreateTopLevel(0, windowClass, "picture test", WS_OVERLAPPEDWINDOW | WS_VISIBLE, nullptr, nullptr);
    }
};

}  // namespace picture_testing
