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
// and ...X.BMP while disabled. Nothing else is drawn: no border, caption
// or focus rectangle.
class CPictureButton : public CButton {
public:
    // Loads all three faces again; a face whose file is missing stays
    // empty and draws nothing. Does not redraw the button.
    void LoadImages(const char* prefix);

    void DrawItem(LPDRAWITEMSTRUCT item) override;

private:
    CDibImage m_normalFace;
    CDibImage m_pressedFace;
    CDibImage m_disabledFace;
};
