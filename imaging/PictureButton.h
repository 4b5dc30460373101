#pragma once
#include <array>
#include <string>

#include "framework/Button.h"
#include "imaging/ButtonFaces.h"
#include "imaging/DibImage.h"

// Each face file is read once in a run, by the first button that draws it
// or ahead of need, and kept: a drive that takes a tenth of a second per
// seek reads only what a screen shows before it is painted.
//
// Notes faces of `prefix` (letters of kButtonFaces) on the CD at `cdRoot`
// to be read while the program waits for input (ReadNextFaceAhead), in the
// order noted.
void ReadFacesAhead(const std::string& cdRoot, const char* prefix, const char* faces);
// Reads the first face noted ahead that nothing has read yet; false when
// none is left.
bool ReadNextFaceAhead();

// Reads again every face whose file could not be read (a CD that was taken
// out and is back); the buttons draw them from then on. True when one was
// read.
bool RereadMissingFaces();

// An owner-drawn button that shows one of three pictures from the CD's
// IMAGES folder: IMAGES\spa<prefix>U.BMP normally, ...D.BMP while pressed
// and ...X.BMP while disabled. Nothing else is drawn (no border, no
// caption) but a focus rectangle over the face of a focused button, unless
// its screen hides the focus until a key is used.
class CPictureButton : public CButton {
public:
    // Shows the faces of `prefix` on the CD at `cdRoot` from now on. A face
    // is read when the button first draws it, unless it was read before; a
    // face whose file is missing draws nothing. Does not redraw the button.
    void LoadImages(const std::string& cdRoot, const char* prefix);
    // Notes the faces of its prefix that it may show later (ReadFacesAhead).
    void ReadAhead(const char* faces);

    void DrawItem(LPDRAWITEMSTRUCT item) override;

    // Where the system hides keyboard cues until a key is used (Windows
    // 2000 and later), shows no focus rectangle until ShowFocus, so that a
    // mouse user sees the faces alone. Elsewhere changes nothing.
    void HideFocusUntilKey();
    // A key moved the focus: the focus rectangle shows from now on.
    void ShowFocus();

private:
    bool ShowsFocus(LPDRAWITEMSTRUCT item) const;
    static bool SystemHasUiStates();
    // The face at `index` of kButtonFaces, read now if it never was.
    CDibImage& Face(size_t index);

    bool m_focusHidden = false;

    std::string m_cdRoot;
    std::string m_prefix;
    std::array<std::string, 3> m_paths;  // full paths, in the order of kButtonFaces
    std::array<CDibImage*, 3> m_faces{};
};
