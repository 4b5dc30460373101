#pragma once
#include <memory>

#include "framework/Edit.h"
#include "framework/Gdi.h"

// A read-only edit in the program's colours: yellow text on black.
class CColorEdit : public CEdit {
public:
    // Gives the edit its background brush, which it then owns.
    void SetBrush(std::unique_ptr<CBrush> brush) { m_brush = std::move(brush); }

    // Answers WM_CTLCOLORSTATIC, which a read-only edit sends its parent.
    bool OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;

private:
    std::unique_ptr<CBrush> m_brush;
};
