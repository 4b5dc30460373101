#include "framework/Resources.h"

std::string LoadStringResource(UINT id)
{
    // A string-table entry holds at most 65535 characters.
    std::string text(65536, '\0');
    int length = ::LoadStringA(::GetModuleHandleA(nullptr), id, &text[0], static_cast<int>(text.size()));
    text.resize(length > 0 ? static_cast<size_t>(length) : 0);
    return text;
}
