#pragma once
#include "framework/Wnd.h"

// A standard push button. An owner-drawn one draws itself in DrawItem,
// which its parent reflects to it.
class CButton : public CWnd {
public:
    bool Create(const char* caption, DWORD style, const RECT& rect, CWnd* parent, UINT id)
    {
        return CWnd::Create("BUTTON", caption, style, rect, parent, id);
    }

    virtual void DrawItem(LPDRAWITEMSTRUCT) {}

    bool OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override
    {
        if (message != WM_DRAWITEM)
            return CWnd::OnChildNotify(message, wParam, lParam, result);
        DrawItem(reinterpret_cast<LPDRAWITEMSTRUCT>(lParam));
        *result = TRUE;
        return true;
    }
};
