#pragma once
#include <windows.h>

// Owning wrapper of one GDI object; deleted with the wrapper.
class CGdiObject {
public:
    CGdiObject() = default;
    CGdiObject(const CGdiObject&) = delete;
    CGdiObject& operator=(const CGdiObject&) = delete;
    ~CGdiObject() { DeleteObject(); }

    HGDIOBJ GetSafeHandle() const { return m_hObject; }
    bool Attach(HGDIOBJ object);
    void DeleteObject();

protected:
    HGDIOBJ m_hObject = nullptr;
};

class CBrush : public CGdiObject {
public:
    bool CreateSolidBrush(COLORREF color) { return Attach(::CreateSolidBrush(color)); }
    HBRUSH GetHandle() const { return static_cast<HBRUSH>(m_hObject); }
};

class CPalette : public CGdiObject {
public:
    bool CreatePalette(const LOGPALETTE* palette) { return Attach(::CreatePalette(palette)); }
    HPALETTE GetHandle() const { return static_cast<HPALETTE>(m_hObject); }
};

// A device context that someone else owns.
class CDC {
public:
    explicit CDC(HDC dc = nullptr) : m_hDC(dc) {}
    CDC(const CDC&) = delete;
    CDC& operator=(const CDC&) = delete;
    virtual ~CDC() = default;

    HDC GetSafeHdc() const { return m_hDC; }

    int GetClipBox(RECT* rect) const { return ::GetClipBox(m_hDC, rect); }
    bool PatBlt(int x, int y, int width, int height, DWORD rop)
    {
        return ::PatBlt(m_hDC, x, y, width, height, rop) != FALSE;
    }

protected:
    HDC m_hDC;
};

// Keeps an object selected into a device context for its scope and selects
// the previous one back.
class SelectObjectGuard {
public:
    SelectObjectGuard(HDC dc, HGDIOBJ object) : m_dc(dc), m_old(::SelectObject(dc, object)) {}
    SelectObjectGuard(const SelectObjectGuard&) = delete;
    SelectObjectGuard& operator=(const SelectObjectGuard&) = delete;
    ~SelectObjectGuard()
    {
        if (m_old && m_old != HGDI_ERROR)
            ::SelectObject(m_dc, m_old);
    }

private:
    HDC m_dc;
    HGDIOBJ m_old;
};

class CPaintDC : public CDC {
public:
    explicit CPaintDC(HWND window) : m_hWnd(window) { m_hDC = ::BeginPaint(window, &m_ps); }
    ~CPaintDC() override { ::EndPaint(m_hWnd, &m_ps); }

    const PAINTSTRUCT& Paint() const { return m_ps; }

private:
    HWND m_hWnd;
    PAINTSTRUCT m_ps{};
};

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
