#pragma once
#include <string>

#include "framework/Button.h"
#include "imaging/DibImage.h"

// The faces of a button, as the CD holds them.
constexpr char kButtonFaces[] = {'U', 'D', 'X'};

// IMAGES\spa<prefix><face>.BMP, relative to the CD root.
std::string ButtonFacePath(const char* prefix, char face);

// An owner-drawn button that shows one of three pictures from the CD's
// IMAGES folder: IMAGES\spa<prefix>U.BMP normally, ...D.BMP while pressed
// and ...X.BMP while disabled. Nothing else is drawn (no border, no
// caption) but a focus rectangle over the face of a focused button, unless
// its screen hides the focus until a key is used.
class CPictureButton : public CButton {
public:
    // Loads all three faces again; a face whose file is missing stays
    // empty and draws nothing. Does not redraw the button.
    void LoadImages(const char* prefix);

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

    bool m_focusHidden = false;

    CDibImage m_normalFace;
    CDibImage m_pressedFace;
    CDibImage m_disabledFace;
};
