#include "screens/ScreenLayout.h"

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
