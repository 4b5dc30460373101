#pragma once
#include <string>

// Where the CD holds a button's faces. Nothing here uses Win32, so the CD
// checker builds it for every system.

// The faces of a button, as the CD holds them.
constexpr char kButtonFaces[] = {'U', 'D', 'X'};

// IMAGES\spa<prefix><face>.BMP, relative to the CD root.
std::string ButtonFacePath(const char* prefix, char face);
