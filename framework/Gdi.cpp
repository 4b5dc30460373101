#include "framework/Gdi.h"

bool CGdiObject::Attach(HGDIOBJ object)
{
    DeleteObject();
    m_hObject = object;
    return object != nullptr;
}

void CGdiObject::DeleteObject()
{
    if (m_hObject)
        ::DeleteObject(m_hObject);
    m_hObject = nullptr;
}
