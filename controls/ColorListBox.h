#pragma once
#include <memory>

#include "framework/Gdi.h"
#include "framework/ListBox.h"

// A list box in the program's colours: yellow text on black.
class CColorListBox : public CListBox {
public:
    bool OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;

private:
    std::unique_ptr<CBrush> m_brush;
};
