#pragma once
#include <windows.h>

// Keeps a palette selected into a device context as the foreground palette
// for its scope, realized, and then selects the earlier one back as a
// background palette. With no palette it only realizes the context's own.
class PaletteSelection {
public:
    PaletteSelection(HDC dc, HPALETTE palette)
        : m_dc(dc), m_previous(palette ? ::SelectPalette(dc, palette, FALSE) : nullptr)
    {
        ::RealizePalette(dc);
    }
    PaletteSelection(const PaletteSelection&) = delete;
    PaletteSelection& operator=(const PaletteSelection&) = delete;
    ~PaletteSelection()
    {
        if (m_previous)
            ::SelectPalette(m_dc, m_previous, TRUE);
    }

private:
    HDC m_dc;
    HPALETTE m_previous;
};
