#include "controls/ColorEdit.h"

#include "controls/ControlColors.h"

bool CColorEdit::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    if (message != WM_CTLCOLORSTATIC)
        return CEdit::OnChildNotify(message, wParam, lParam, result);
    *result = AnswerControlColor(m_brush, reinterpret_cast<HDC>(wParam));
    return true;
}
