#pragma once
#include <windows.h>

#include <functional>
#include <string>

// Every message box of the program goes through this one function, so that
// an in-process test can answer it instead of a user.
int ShowMessageBox(HWND owner, const std::string& text, const std::string& caption, UINT type);

using MessageBoxAnswer =
    std::function<int(HWND owner, const std::string& text, const std::string& caption, UINT type)>;

// Installs a function that answers message boxes in place of the user;
// an empty function restores the real boxes.
void SetMessageBoxAnswer(MessageBoxAnswer answer);
