#include "screens/ScreenLayout.h"

#include "framework/Gdi.h"
#include "framework/Wnd.h"
#include "imaging/DibImage.h"
#include "imaging/PictureButton.h"

POINT PictureOrigin(int pictureWidth, int pictureHeight, int clientWidth, int clientHeight)
{
    POINT origin;
    origin.x = pictureWidth < clientWidth ? (clientWidth - pictureWidth) / 2 : 0;
    origin.y = pictureHeight < clientHeight ? (clientHeight - pictureHeight) / 2 : 0;
    return origin;
}

RECT PlaceAt(POINT origin, const Placement& placement)
{
    RECT rect;
    rect.left = origin.x + placement.left;
    rect.top = origin.y + placement.top;
    rect.right = rect.left + placement.width;
    rect.bottom = rect.top + placement.height;
    return rect;
}

POINT BackgroundOrigin(const CWnd& view, const CDibImage& background)
{
    RECT client;
    view.GetClientRect(&client);
    return PictureOrigin(background.GetWidth(), background.GetHeight(), client.right, client.bottom);
}

void PaintBackground(CDC* dc, CDibImage& background, POINT origin)
{
    RECT source = {0, 0, background.GetWidth(), background.GetHeight()};
    RECT dest = {origin.x, origin.y, origin.x + source.right, origin.y + source.bottom};
    background.Paint(dc, source, dest);
}

void EraseToBlack(CDC* dc)
{
    CBrush black;
    black.CreateSolidBrush(RGB(0, 0, 0));
    SelectObjectGuard select(dc->GetSafeHdc(), black.GetSafeHandle());
    RECT clip;
    dc->GetClipBox(&clip);
    dc->PatBlt(clip.left, clip.top, clip.right - clip.left, clip.bottom - clip.top, PATCOPY);
}

CPictureButton* CreatePictureButton(CWnd* parent, UINT id, const char* prefix, const RECT& rect, bool enabled)
{
    auto* button = new CPictureButton;
    button->Create(nullptr, WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_OWNERDRAW, rect, parent, id);
    button->LoadImages(prefix);
    button->EnableWindow(enabled);
    return button;
}
