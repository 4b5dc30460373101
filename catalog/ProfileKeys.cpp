#include "catalog/ProfileKeys.h"

#include <cstring>

namespace {

bool IsBlankOrControl(unsigned char c) { return c <= ' '; }

}  // namespace

bool AsciiKeyFormInto(const std::string& text, std::string& form)
{
    size_t first = 0, last = text.size();
    while (first < last && IsBlankOrControl(static_cast<unsigned char>(text[first])))
        ++first;
    while (last > first && IsBlankOrControl(static_cast<unsigned char>(text[last - 1])))
        --last;
    form.clear();
    for (size_t i = first; i < last; ++i) {
        unsigned char c = static_cast<unsigned char>(text[i]);
        if (c > 127)
            return false;
        form += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    }
    return true;
}

std::optional<std::string> AsciiKeyForm(const std::string& text)
{
    std::string form;
    if (!AsciiKeyFormInto(text, form))
        return std::nullopt;
    return form;
}

std::vector<std::string> SectionKeys(const char* block, size_t length)
{
    std::vector<std::string> keys;
    size_t at = 0;
    while (at < length && block[at]) {
        const char* entry = block + at;
        size_t entryLength = strnlen(entry, length - at);
        const void* equals = std::memchr(entry, '=', entryLength);
        keys.emplace_back(entry, equals ? static_cast<const char*>(equals) - entry : entryLength);
        at += entryLength + 1;
    }
    return keys;
}

bool NeedsOwnRead(const std::string& name)
{
    size_t first = 0;
    while (first < name.size() && IsBlankOrControl(static_cast<unsigned char>(name[first])))
        ++first;
    if (first == name.size() || name[first] == ';')
        return true;
    for (char c : name)
        if (static_cast<unsigned char>(c) > 127)
            return true;
    return false;
}
