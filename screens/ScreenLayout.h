#pragma once
#include <windows.h>

// Both screens centre their background picture in the client area on each
// axis where the picture is smaller, and place every control at a fixed
// offset from the picture's top-left corner.

// A control's place relative to the picture's top-left corner.
struct Placement {
    int left;
    int top;
    int width;
    int height;
};

// The picture's top-left corner in the client area.
POINT PictureOrigin(int pictureWidth, int pictureHeight, int clientWidth, int clientHeight);

// A placement as a client rectangle for a picture at `origin`.
RECT PlaceAt(POINT origin, const Placement& placement);

class CDC;
class CDibImage;
class CPictureButton;
class CWnd;

// The origin of `background` in `view`'s client area as it is now.
POINT BackgroundOrigin(const CWnd& view, const CDibImage& background);

// Paints the whole picture at `origin`, at its natural size.
void PaintBackground(CDC* dc, CDibImage& background, POINT origin);

// Fills the device context's clip box with black: the screens' background.
void EraseToBlack(CDC* dc);

// Makes one of the screens' picture buttons: an owner-drawn push button at
// `rect` showing the faces of `prefix`.
CPictureButton* CreatePictureButton(CWnd* parent, UINT id, const char* prefix, const RECT& rect, bool enabled);
