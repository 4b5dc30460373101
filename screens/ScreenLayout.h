#pragma once
#include <windows.h>

#include "screens/ScreenPlaces.h"

// Both screens centre their background picture in the client area on each
// axis where the picture is smaller, and place every control at a fixed
// offset from the picture's top-left corner.

// The picture's top-left corner in the client area.
POINT PictureOrigin(int pictureWidth, int pictureHeight, int clientWidth, int clientHeight);

// A placement as a client rectangle for a picture at `origin`.
RECT PlaceAt(POINT origin, const Placement& placement);
