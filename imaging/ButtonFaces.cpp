#include "imaging/ButtonFaces.h"

namespace {

// The file names of all the CD's button pictures start with this.
const char kFacePrefix[] = "spa";

}  // namespace

std::string ButtonFacePath(const char* prefix, char face)
{
    return std::string("IMAGES\\") + kFacePrefix + prefix + face + ".BMP";
}
