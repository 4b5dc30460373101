#pragma once
#include <windows.h>

#include "screens/ScreenLayout.h"
#include "screens/ScreenPlaces.h"

constexpr DWORD kDescriptionStyle =
    WS_CHILD | WS_VISIBLE | WS_BORDER | WS_VSCROLL | WS_TABSTOP | ES_MULTILINE | ES_READONLY;
