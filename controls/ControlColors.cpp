#include "controls/ControlColors.h"

LRESULT AnswerControlColor(std::unique_ptr<CBrush>& brush, HDC dc)
{
    if (!brush) {
        auto black = std::make_unique<CBrush>();
        if (black->CreateSolidBrush(RGB(0, 0, 0)))
            brush = std::move(black);
    }
    ::SetTextColor(dc, RGB(185, 185, 0));
    ::SetBkColor(dc, RGB(0, 0, 0));
    return brush ? reinterpret_cast<LRESULT>(brush->GetHandle()) : 0;
}
