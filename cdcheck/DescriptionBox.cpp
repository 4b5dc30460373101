#include "cdcheck/DescriptionBox.h"

#include "resources/DescriptionStyle.h"
#include "resources/Placements.h"

DescriptionBox::DescriptionBox()
{
    HINSTANCE instance = ::GetModuleHandleA(nullptr);
    m_parent = ::CreateWindowExA(0, "STATIC", "", WS_POPUP, 0, 0, kScreenPictureWidth, kScreenPictureHeight,
                                 nullptr, nullptr, instance, nullptr);
    if (m_parent)
        m_edit = ::CreateWindowExA(0, "EDIT", "", kDescriptionStyle, 0, 0, kDescription.width, kDescription.height,
                                   m_parent, nullptr, instance, nullptr);
    RECT format{};
    if (m_edit && ::SendMessageA(m_edit, EM_GETRECT, 0, reinterpret_cast<LPARAM>(&format)) >= 0 &&
        format.right > format.left) {
        m_textWidth = format.right - format.left;
    } else {
        // Without a window: the box less its border and scroll bar.
        m_textWidth = kDescription.width - 2 * ::GetSystemMetrics(SM_CXBORDER) - ::GetSystemMetrics(SM_CXVSCROLL);
    }
    m_dc = ::CreateCompatibleDC(nullptr);
    if (m_dc)
        m_previousFont = ::SelectObject(m_dc, ::GetStockObject(SYSTEM_FONT));
}

DescriptionBox::~DescriptionBox()
{
    if (m_dc) {
        if (m_previousFont && m_previousFont != HGDI_ERROR)
            ::SelectObject(m_dc, m_previousFont);
        ::DeleteDC(m_dc);
    }
    if (m_parent)
        ::DestroyWindow(m_parent);  // and the edit with it
}

int DescriptionBox::LineWidth(const std::string& line) const
{
    SIZE size{};
    if (!m_dc || line.empty())
        return 0;
    const int length = line.size() > INT_MAX ? INT_MAX : static_cast<int>(line.size());
    if (!::GetTextExtentPoint32A(m_dc, line.c_str(), length, &size))
        return 0;
    return size.cx;
}
