#include "catalog/ProfileKeys.h"

#include <cstring>

#include "catalog/CatalogReader.h"

namespace {

bool IsBlankOrControl(unsigned char c) { return c <= ' '; }

// Where the text is once the blanks around it are cut off.
void Trimmed(const std::string& text, size_t& first, size_t& last)
{
    first = 0;
    last = text.size();
    while (first < last && IsBlankOrControl(static_cast<unsigned char>(text[first])))
        ++first;
    while (last > first && IsBlankOrControl(static_cast<unsigned char>(text[last - 1])))
        --last;
}

// The blanks the profile cuts off around a key or a section's name, in
// either direction: space, tab, vertical tab, form feed and Ctrl+Z. Other
// control characters stay in the text.
bool IsProfileBlank(char c) { return c == ' ' || c == '\t' || c == '\v' || c == '\f' || c == '\x1A'; }

// The first character past the leading blanks; npos when there is none.
size_t FirstNonBlank(const std::string& text)
{
    for (size_t i = 0; i < text.size(); ++i)
        if (!IsProfileBlank(text[i]))
            return i;
    return std::string::npos;
}

bool HoldsLineBreak(const std::string& text)
{
    return text.find_first_of(std::string("\r\n\0", 3)) != std::string::npos;
}

}  // namespace

std::optional<uint64_t> AsciiKeyHash(const std::string& text)
{
    size_t first, last;
    Trimmed(text, first, last);
    uint64_t hash = 14695981039346656037ull;  // FNV-1a
    for (size_t i = first; i < last; ++i) {
        unsigned char c = static_cast<unsigned char>(text[i]);
        if (c > 127)
            return std::nullopt;
        hash = (hash ^ static_cast<unsigned char>(AsciiLower(static_cast<char>(c)))) * 1099511628211ull;
    }
    return hash;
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
    size_t first, last;
    Trimmed(name, first, last);
    if (first == last || name[first] == ';')
        return true;
    for (char c : name)
        if (static_cast<unsigned char>(c) > 127)
            return true;
    return false;
}

ProfileTextFault ProfileKeyFault(const std::string& name)
{
    if (HoldsLineBreak(name))
        return ProfileTextFault::LineBreak;
    const size_t first = FirstNonBlank(name);
    // Windows' ANSI profile functions fail on an empty key, where Wine
    // keeps one.
    if (first == std::string::npos)
        return ProfileTextFault::Empty;
    if (name.find('=') != std::string::npos)
        return ProfileTextFault::EqualsSign;
    if (name[first] == ';')
        return ProfileTextFault::CommentMark;
    // Even without a "]" of its own: the folder written after it may hold one.
    if (name[first] == '[')
        return ProfileTextFault::SectionMark;
    return ProfileTextFault::None;
}

ProfileTextFault ProfileSectionFault(const std::string& title)
{
    if (HoldsLineBreak(title))
        return ProfileTextFault::LineBreak;
    // Wine reads the keys of an empty title from the lines before the
    // first section, Windows from a "[]" line: neither reads the other's.
    if (FirstNonBlank(title) == std::string::npos)
        return ProfileTextFault::Empty;
    // The section is written, and found by a key's own read, without its
    // blanks; the whole section's read looks for it with them.
    if (IsProfileBlank(title.front()) || IsProfileBlank(title.back()))
        return ProfileTextFault::BlankAround;
    // Windows ends the name at its first "]", Wine at its last.
    if (title.find(']') != std::string::npos)
        return ProfileTextFault::ClosingBracket;
    return ProfileTextFault::None;
}

bool IsStorableProfileKey(const std::string& name) { return ProfileKeyFault(name) == ProfileTextFault::None; }

bool IsStorableProfileSection(const std::string& title)
{
    return ProfileSectionFault(title) == ProfileTextFault::None;
}
