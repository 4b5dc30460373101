#pragma once
#include <windows.h>

#include <cstdint>
#include <string>

#include "driver/CdFixture.h"
#include "driver/ProgramDriver.h"

// A CD with pictures the tests can recognise on the screen: two patterned
// backgrounds of 640 x 480 and 27 button faces of one colour each.
constexpr int kPictureWidth = 640;
constexpr int kPictureHeight = 480;

uint32_t CatalogPicturePixel(int x, int y);
uint32_t ProgramPicturePixel(int x, int y);
// The colour of the face `letter` (U, D or X) of a button image prefix.
uint32_t FaceColor(const std::string& prefix, char letter);

// Writes images\screen1.bmp and images\screen2.bmp (unless `backgrounds` is
// false) and every button face, each at its button's size.
void WriteScreenPictures(const CdFixture& cd, bool backgrounds = true);

// The windows of a running program's screens.
struct Screens {
    HWND main = nullptr;
    HWND catalogView = nullptr;  // the parent of the program list
    HWND list = nullptr;
    HWND programView = nullptr;  // the parent of the description, once it exists
    HWND description = nullptr;
};

Screens FindScreens(const ProgramDriver& program);
// A child's rectangle in its parent's client coordinates.
RECT ChildRect(HWND child);
// Where a view should put a picture of that size: centred on each axis where
// its client area is larger, else at 0.
POINT PictureOriginIn(HWND view, int pictureWidth = kPictureWidth, int pictureHeight = kPictureHeight);
// Checks that a control sits at `origin` plus the offset, with the size.
void ExpectPlacedFrom(HWND control, POINT origin, int left, int top, int width, int height);
// The part of a capture at a child's place.
uint32_t CapturedAt(const Capture& capture, HWND child, int x, int y);

// Double-clicks list position `index` and waits for the program screen.
// False when no program screen came up.
bool OpenProgram(const ProgramDriver& program, Screens& screens, int index);
// Presses the back button and waits for the catalog screen.
bool GoBack(const ProgramDriver& program, Screens& screens);
