#include "imaging/DibImage.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>

#include "framework/WinApp.h"
#include "imaging/DibHeader.h"

static_assert(sizeof(BITMAPFILEHEADER) == kBmpFileHeaderBytes, "the file header is read as stored");
static_assert(sizeof(BITMAPINFOHEADER) == kBmpInfoHeaderBytes, "the info header is read as stored");

namespace {

// The colour table of a packed DIB: after the header and any colour masks.
BYTE* ColorTable(BYTE* dib)
{
    const auto* header = reinterpret_cast<const BITMAPINFOHEADER*>(dib);
    DWORD masks = header->biCompression == BI_BITFIELDS ? 3 * sizeof(DWORD) : 0;
    return dib + header->biSize + masks;
}

// The width or height between two edges, without overflowing.
int64_t Extent(LONG from, LONG to) { return static_cast<int64_t>(to) - from; }

}  // namespace

CDibImage::~CDibImage()
{
    Free();
}

bool CDibImage::Load(std::string path)
{
    CWaitCursor wait;
    if (m_dib && m_file.GetFilePath() == path)
        return true;
    Free();
    if (!m_file.Open(path, CFile::modeRead))
        return false;
    bool loaded = ReadDib(m_file);
    m_file.Close();
    return loaded;
}

bool CDibImage::ReadDib(CFile& file)
{
    Free();
    try {
        return ReadBlock(file);
    } catch (const CFileException&) {
        m_header = nullptr;
        Free();
        return false;
    }
}

bool CDibImage::ReadBlock(CFile& file)
{
    m_fileLength = file.GetLength();
    uint8_t fileBytes[kBmpFileHeaderBytes];
    if (file.Read(fileBytes, sizeof fileBytes) != sizeof fileBytes)
        return false;
    std::memcpy(&m_fileHeader, fileBytes, sizeof m_fileHeader);
    uint8_t infoBytes[kBmpInfoHeaderBytes];
    if (file.Read(infoBytes, sizeof infoBytes) != sizeof infoBytes)
        return false;

    std::optional<DibLayout> layout =
        PlanDibLayout(ParseBmpFileHeader(fileBytes), ParseBmpInfoHeader(infoBytes), m_fileLength);
    if (!layout)
        return false;
    m_colorCount = layout->colorCount;
    m_width = layout->width;
    m_height = layout->height;

    // Zero-filled, so that what a short file lacks is drawn in colour 0.
    if (!m_dib.Allocate(layout->blockBytes, GMEM_MOVEABLE | GMEM_ZEROINIT))
        return false;
    GlobalLockGuard<BYTE> lock(m_dib.Get());
    if (!lock) {
        Free();
        return false;
    }
    BYTE* dib = lock.Get();
    std::memcpy(dib, infoBytes, sizeof infoBytes);
    m_header = reinterpret_cast<BITMAPINFOHEADER*>(dib);
    m_header->biClrUsed = m_colorCount;
    m_header->biSizeImage = layout->bitsBytes;

    file.Read(dib + kBmpInfoHeaderBytes, layout->tableBytes);
    if (m_fileHeader.bfOffBits)
        file.Seek(static_cast<LONG>(m_fileHeader.bfOffBits), CFile::begin);
    UINT read = file.Read(dib + kBmpInfoHeaderBytes + layout->tableBytes, layout->bitsBytes);
    // GDI decodes run lengths up to biSizeImage: only what is really there.
    if (layout->runLength)
        m_header->biSizeImage = read;
    m_header = nullptr;
    return true;
}

void CDibImage::Free()
{
    m_palette.DeleteObject();
    m_dib.Free();
}

bool CDibImage::MakePalette()
{
    if (!m_dib)
        return false;
    if (m_palette.GetHandle() || m_colorCount == 0)
        return true;

    GlobalLockGuard<BYTE> dib(m_dib.Get());
    if (!dib)
        return false;
    const BYTE* table = ColorTable(dib.Get());

    const size_t entriesOffset = offsetof(LOGPALETTE, palPalEntry);
    GlobalBlock block;
    if (!block.Allocate(entriesOffset + m_colorCount * sizeof(PALETTEENTRY), GMEM_MOVEABLE | GMEM_ZEROINIT))
        return false;
    GlobalLockGuard<BYTE> logical(block.Get());
    if (!logical)
        return false;
    auto* palette = reinterpret_cast<LOGPALETTE*>(logical.Get());
    palette->palVersion = 0x300;
    palette->palNumEntries = static_cast<WORD>(m_colorCount);
    auto* entries = reinterpret_cast<PALETTEENTRY*>(logical.Get() + entriesOffset);
    for (DWORD i = 0; i < m_colorCount; ++i) {
        RGBQUAD color;
        std::memcpy(&color, table + 4 * i, sizeof color);
        entries[i] = PALETTEENTRY{color.rgbRed, color.rgbGreen, color.rgbBlue, 0};
    }
    return m_palette.CreatePalette(palette);
}

BYTE* CDibImage::FindBits(BYTE* dib) const
{
    return ColorTable(dib) + PaletteSize();
}

int CDibImage::Paint(HDC dc, const RECT& source, const RECT& dest)
{
    if (!m_dib)
        return 0;
    GlobalLockGuard<BYTE> lock(m_dib.Get());
    if (!lock)
        return 0;
    BYTE* dib = lock.Get();
    const auto* info = reinterpret_cast<const BITMAPINFO*>(dib);
    const BYTE* bits = FindBits(dib);
    if (!MakePalette())
        return 0;

    PaletteSelection selection(dc, m_palette.GetHandle());
    ::SetStretchBltMode(dc, COLORONCOLOR);

    const int64_t sourceWidth = Extent(source.left, source.right);
    const int64_t sourceHeight = Extent(source.top, source.bottom);
    const int64_t destWidth = Extent(dest.left, dest.right);
    const int64_t destHeight = Extent(dest.top, dest.bottom);
    if (sourceWidth == destWidth && sourceHeight == destHeight) {
        const LONG width = info->bmiHeader.biWidth;
        const LONG rows = info->bmiHeader.biHeight < 0 ? -info->bmiHeader.biHeight : info->bmiHeader.biHeight;
        return ::SetDIBitsToDevice(dc, dest.left, dest.top, width, rows, 0, 0, 0, rows, bits, info,
                                   DIB_RGB_COLORS);
    }
    return ::StretchDIBits(dc, dest.left, dest.top, static_cast<int>(destWidth), static_cast<int>(destHeight),
                           source.left, source.top, static_cast<int>(sourceWidth),
                           static_cast<int>(sourceHeight), bits, info, DIB_RGB_COLORS, SRCCOPY);
}
