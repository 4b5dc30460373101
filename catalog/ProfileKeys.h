#pragma once
#include <string>

// Whether the register can hold a name or a title and give it back. Nothing
// here uses Win32, so it also builds for the host.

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
