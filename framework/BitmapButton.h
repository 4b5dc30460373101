#pragma once
#include "framework/Button.h"

// An owner-drawn push button that shows pictures instead of a caption;
// subclasses draw the picture for the button's state.
class CBitmapButton : public CButton {
};
