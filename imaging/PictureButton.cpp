#include "imaging/PictureButton.h"

namespace {

// The file names of all the CD's button pictures start with this.
const char kFacePrefix[] = "spa";

}  // namespace

std::string ButtonFacePath(const char* prefix, char face)
{
    return std::string("IMAGES\\") + kFacePrefix + prefix + face + ".BMP";
}

void CPictureButton::LoadImages(const char* prefix)
{
    m_normalFace.Load(ButtonFacePath(prefix, 'U'));
    m_pressedFace.Load(ButtonFacePath(prefix, 'D'));
    m_disabledFace.Load(ButtonFacePath(prefix, 'X'));
}

void CPictureButton::DrawItem(LPDRAWITEMSTRUCT item)
{
    CDibImage& face = (item->itemState & ODS_SELECTED) ? m_pressedFace
                      : (item->itemState & ODS_DISABLED) ? m_disabledFace
                                                          : m_normalFace;
    RECT picture{0, 0, face.GetWidth(), face.GetHeight()};
    face.Paint(item->hDC, item->rcItem, picture);
}
