#include "catalog/ProfileKeys.h"

namespace {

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
