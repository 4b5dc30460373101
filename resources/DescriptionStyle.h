#pragma once
#include <windows.h>

// The program screen's description box. The CD checker makes one alike, to
// wrap a description's lines where the screen wraps them.
constexpr DWORD kDescriptionStyle =
    WS_CHILD | WS_VISIBLE | WS_BORDER | WS_VSCROLL | WS_TABSTOP | ES_MULTILINE | ES_READONLY;
