#pragma once
#include <windows.h>

// Hands this thread's waiting messages to their windows, for in-process
// tests of windows.
inline void PumpMessages()
{
    MSG msg;
    while (::PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE))
        if (msg.message != WM_QUIT)
            ::DispatchMessageA(&msg);
}
