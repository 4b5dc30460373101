#pragma once
#include <windows.h>

#include <memory>

#include "framework/Gdi.h"

// The program's colours for text controls: yellow text on black. Sets them
// on the control's device context and gives the black background brush,
// made on first use when `brush` is empty and kept there; 0 when none
// could be made.
LRESULT AnswerControlColor(std::unique_ptr<CBrush>& brush, HDC dc);
