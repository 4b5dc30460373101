#include "framework/MessageBox.h"

namespace {

MessageBoxAnswer& Answer()
{
    static MessageBoxAnswer answer;
    return answer;
}

}  // namespace

int ShowMessageBox(HWND owner, const std::string& text, const std::string& caption, UINT type)
{
    if (Answer())
        return Answer()(owner, text, caption, type);
    // A null caption gives the system's default one ("Error").
    return ::MessageBoxA(owner, text.c_str(), caption.empty() ? nullptr : caption.c_str(), type);
}

void SetMessageBoxAnswer(MessageBoxAnswer answer) { Answer() = std::move(answer); }
