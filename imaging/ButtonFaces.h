#pragma once
#include <string>

// Where the CD holds a button's faces. Nothing here uses Win32, so the CD
// checker builds it for every system.

// The faces of a button, as the CD holds them.
constexpr char kButtonFaces[] = {'U', 'D', 'X'};

// A face's file below the CD root: IMAGES\spa<prefix><face>.BMP.
std::string ButtonFaceFile(const char* prefix, char face);
// The full path of that file on the CD whose root is `cdRoot` (D: for a
// drive's root, D:\CDROM for a folder).
std::string ButtonFacePath(const std::string& cdRoot, const char* prefix, char face);
