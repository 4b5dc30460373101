#include "imaging/PictureButton.h"

#include "framework/SystemVersion.h"

namespace {

// The file names of all the CD's button pictures start with this.
const char kFacePrefix[] = "spa";
// The focus rectangle lies this far inside the button's edges.
constexpr int kFocusInset = 4;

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
    if ((item->itemState & ODS_FOCUS) && ShowsFocus(item)) {
        RECT focus = item->rcItem;
        ::InflateRect(&focus, -kFocusInset, -kFocusInset);
        ::DrawFocusRect(item->hDC, &focus);
    }
}

bool CPictureButton::ShowsFocus(LPDRAWITEMSTRUCT item) const
{
    // Windows 2000 and later also say in the item state when the window's
    // UI state hides focus; Wine keeps no UI state, so the button keeps its own.
    return !m_focusHidden && (item->itemState & ODS_NOFOCUSRECT) == 0;
}

bool CPictureButton::SystemHasUiStates()
{
    // Windows 2000 (NT 5.0) brought the UI states; Windows 98 and NT 4 show
    // the focus of a focused button however it got it.
    OSVERSIONINFOA version{};
    version.dwOSVersionInfoSize = sizeof version;
    GetVersionExFunction getVersionEx = LookUpGetVersionEx();
    return getVersionEx && getVersionEx(&version) && version.dwPlatformId == VER_PLATFORM_WIN32_NT &&
           version.dwMajorVersion >= 5;
}

void CPictureButton::HideFocusUntilKey()
{
    if (!SystemHasUiStates())
        return;
    m_focusHidden = true;
    SendMessage(WM_UPDATEUISTATE, MAKEWPARAM(UIS_SET, UISF_HIDEFOCUS), 0);
}

void CPictureButton::ShowFocus()
{
    if (!m_focusHidden)
        return;
    m_focusHidden = false;
    SendMessage(WM_UPDATEUISTATE, MAKEWPARAM(UIS_CLEAR, UISF_HIDEFOCUS), 0);
    Invalidate(false);
}
