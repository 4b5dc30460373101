#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// Which keys of a profile section a name can read. The profile functions
// find a key ignoring case and the blanks around it, so one read of the
// whole section tells which names have no key at all: those read as empty
// without asking again. Nothing here uses Win32, so it also builds for the
// host.

// A hash of a key or a name of plain ASCII as the profile compares it: the
// blanks and control characters around it cut off, its letters made small.
// Texts that compare equal hash equal. Nothing for text with a byte above
// 127, whose case rules belong to the code page.
std::optional<uint64_t> AsciiKeyHash(const std::string& text);

// The keys of a section as the section read gives it: "key=value" strings,
// each ending in a NUL, the last one followed by a second NUL. A line
// without an equals sign is all key.
std::vector<std::string> SectionKeys(const char* block, size_t length);

// Whether a name must be read from the profile itself, whatever the
// section holds: a name that is not plain ASCII, that is empty once its
// blanks are cut off, or that starts with the comment mark, which the
// section read leaves out.
bool NeedsOwnRead(const std::string& name);

// Why the register cannot hold a program name as a key, or a catalog title
// as a section, and give it back as the same entry; None when it can.
enum class ProfileTextFault {
    None,
    Empty,           // nothing once its blanks are cut off
    LineBreak,       // a CR, LF or NUL, which ends the profile's line
    EqualsSign,      // a key ends at its first "="
    CommentMark,     // a line starting with ";" is a comment
    SectionMark,     // a line starting with "[" heads a section
    ClosingBracket,  // a section's name ends at "]"
    BlankAround,     // a title the section read finds only without its blanks
};

ProfileTextFault ProfileKeyFault(const std::string& name);
ProfileTextFault ProfileSectionFault(const std::string& title);

// A program name the register can hold as a key and give back.
bool IsStorableProfileKey(const std::string& name);
// A catalog title the register can hold as a section.
bool IsStorableProfileSection(const std::string& title);
