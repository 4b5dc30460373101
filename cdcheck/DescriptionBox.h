#pragma once
#include <windows.h>

#include <string>

#include "cdcheck/CdFiles.h"

// The program screen's description box, made as the screen makes it but
// never shown, to learn how wide a line may be before the edit wraps it.
class DescriptionBox : public LineMeasure {
public:
    DescriptionBox();
    ~DescriptionBox() override;
    DescriptionBox(const DescriptionBox&) = delete;
    DescriptionBox& operator=(const DescriptionBox&) = delete;

    // The width of the edit's formatting rectangle, in pixels: the box less
    // its border, scroll bar and margins.
    int TextWidth() const override { return m_textWidth; }
    // A line's width in the edit's font, the system font.
    int LineWidth(const std::string& line) const override;

private:
    HWND m_parent = nullptr;
    HWND m_edit = nullptr;
    HDC m_dc = nullptr;
    HGDIOBJ m_previousFont = nullptr;
    int m_textWidth = 0;
};
