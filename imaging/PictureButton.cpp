#include "imaging/PictureButton.h"

#include <deque>
#include <map>
#include <memory>

#include "framework/File.h"
#include "framework/SystemVersion.h"

namespace {

// The focus rectangle lies this far inside the button's edges.
constexpr int kFocusInset = 4;

// Faces are known by their full paths.
struct FaceStore {
    std::map<std::string, std::unique_ptr<CDibImage>> read;  // a missing file too, as an empty picture
    std::deque<std::string> ahead;
};

FaceStore& Faces()
{
    static FaceStore store;
    return store;
}

bool ReadFace(const std::string& fullPath, CDibImage& face)
{
    CFile file;
    return file.Open(fullPath, CFile::modeRead) && face.ReadDib(file);
}

CDibImage& StoredFace(const std::string& fullPath)
{
    std::unique_ptr<CDibImage>& face = Faces().read[fullPath];
    if (!face) {
        face = std::make_unique<CDibImage>();
        ReadFace(fullPath, *face);
    }
    return *face;
}

}  // namespace

void ReadFacesAhead(const std::string& cdRoot, const char* prefix, const char* faces)
{
    for (const char* face = faces; *face; ++face) {
        std::string path = ButtonFacePath(cdRoot, prefix, *face);
        if (!Faces().read.count(path))
            Faces().ahead.push_back(std::move(path));
    }
}

bool ReadNextFaceAhead()
{
    FaceStore& store = Faces();
    while (!store.ahead.empty()) {
        std::string path = std::move(store.ahead.front());
        store.ahead.pop_front();
        if (!store.read.count(path)) {
            StoredFace(path);
            return true;
        }
    }
    return false;
}

bool RereadMissingFaces()
{
    // In place: the buttons hold the stored pictures by address.
    bool read = false;
    for (auto& [path, face] : Faces().read)
        if (face->IsEmpty() && ReadFace(path, *face))
            read = true;
    return read;
}

void CPictureButton::LoadImages(const std::string& cdRoot, const char* prefix)
{
    m_cdRoot = cdRoot;
    m_prefix = prefix;
    for (size_t i = 0; i < m_paths.size(); ++i)
        m_paths[i] = ButtonFacePath(cdRoot, prefix, kButtonFaces[i]);
    m_faces = {};
}

void CPictureButton::ReadAhead(const char* faces) { ReadFacesAhead(m_cdRoot, m_prefix.c_str(), faces); }

CDibImage& CPictureButton::Face(size_t index)
{
    if (!m_faces[index])
        m_faces[index] = &StoredFace(m_paths[index]);
    return *m_faces[index];
}

void CPictureButton::DrawItem(LPDRAWITEMSTRUCT item)
{
    // A face not yet read ahead is read now: the button never draws a wrong one.
    CDibImage& face = Face((item->itemState & ODS_SELECTED) ? 1 : (item->itemState & ODS_DISABLED) ? 2 : 0);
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
