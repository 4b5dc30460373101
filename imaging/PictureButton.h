#pragma once
#include "framework/Button.h"
#include "imaging/DibImage.h"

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
