#include "imaging/ButtonFaces.h"

#include "paths/Paths.h"

namespace {

// The file names of all the CD's button pictures start with this.
const char kFacePrefix[] = "spa";

}  // namespace

std::string ButtonFaceFile(const char* prefix, char face)
{
    return std::string("IMAGES\\") + kFacePrefix + prefix + face + ".BMP";
}

std::string ButtonFacePath(const std::string& cdRoot, const char* prefix, char face)
{
    return JoinPath(cdRoot, ButtonFaceFile(prefix, face));
}
