#include "controls/ColorListBox.h"

#include "controls/ControlColors.h"

bool CColorListBox::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    if (message != WM_CTLCOLORLISTBOX)
        return CListBox::OnChildNotify(message, wParam, lParam, result);
    *result = AnswerControlColor(m_brush, reinterpret_cast<HDC>(wParam));
    return true;
}
