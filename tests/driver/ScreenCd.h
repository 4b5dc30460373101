#pragma once
#include <windows.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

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
// Where a view's control `id` belongs: its offset from the picture's origin
// and its size.
struct Place {
    int id;
    int left, top, width, height;
};
// Checks that every control sits at its place from the picture's origin in
// `view`, waiting for the view to move them there.
void ExpectPlaced(HWND view, const std::vector<Place>& places, int pictureWidth = kPictureWidth,
                  int pictureHeight = kPictureHeight);
// Checks a message box that is up: its caption, its one text and its owner.
void ExpectMessageBox(HWND box, const std::string& caption, const std::string& text, HWND owner);
// The part of a capture at a child's place.
uint32_t CapturedAt(const Capture& capture, HWND child, int x, int y);

// Double-clicks list position `index` and waits for the program screen and
// for the program to have handled the click. False when that did not happen.
bool OpenProgram(const ProgramDriver& program, Screens& screens, int index);
// Presses the back button and waits for the catalog screen and for the
// program to have handled the press.
bool GoBack(Screens& screens);

// One run of the program, driven from its program screen: the parts that
// the tests of copies and deletes share.
class ProgramScreenRun {
public:
    // Starts the program on the CD and opens list position `row`.
    void Open(const std::string& cdRoot, int row);
    HWND Button(int id) const { return ChildById(s.programView, id); }
    // The colour the screen shows at a button's face.
    uint32_t ShownFace(int id) const;
    // Checks, waiting for it, that Run and Copy show faces of these prefixes.
    void ExpectFaces(const char* run, const char* copy) const;
    // Presses `button` ("OK", "Yes", ...) in a box that is up, and waits until
    // the box has gone and the program has gone on past it.
    void Answer(HWND box, const char* button = "OK") const;

    std::unique_ptr<ProgramDriver> program;
    Screens s;
};
