#include <gtest/gtest.h>

#include "catalog/ProfileKeys.h"

namespace {

TEST(ProfileKeys, ProgramNamesTheRegisterCannotHoldAsKeysAreToldWhy)
{
    struct {
        std::string name;
        ProfileTextFault fault;
    } const cases[] = {
        {"Chess", ProfileTextFault::None},
        {"  Space Invaders\t", ProfileTextFault::None},
        {"a;b", ProfileTextFault::None},
        {"a[b]", ProfileTextFault::None},
        {"]Chess", ProfileTextFault::None},
        {"Caf\xE9", ProfileTextFault::None},
        {"\"Quoted\"", ProfileTextFault::None},
        {"Tab\tInside", ProfileTextFault::None},
        {"\x01;Chess", ProfileTextFault::None},  // not a blank: the line starts with it
        {"Ctrl\x1AZ", ProfileTextFault::None},
        {"Best=Game", ProfileTextFault::EqualsSign},
        {"=Game", ProfileTextFault::EqualsSign},
        {"Best=", ProfileTextFault::EqualsSign},
        {";Chess", ProfileTextFault::CommentMark},
        {" \t\v\f\x1A;Chess", ProfileTextFault::CommentMark},
        {"[Chess]", ProfileTextFault::SectionMark},
        {"[Chess", ProfileTextFault::SectionMark},
        {"  [Chess", ProfileTextFault::SectionMark},
        {"", ProfileTextFault::Empty},
        {" \t\x1A", ProfileTextFault::Empty},
        {"Chess\rTutor", ProfileTextFault::LineBreak},
        {"Chess\nTutor", ProfileTextFault::LineBreak},
        {"\rChess", ProfileTextFault::LineBreak},
        {"Chess\r", ProfileTextFault::LineBreak},
        {std::string("Chess\0Tutor", 11), ProfileTextFault::LineBreak},
        {"\r", ProfileTextFault::LineBreak},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("\"" + c.name + "\"");
        EXPECT_EQ(ProfileKeyFault(c.name), c.fault);
        EXPECT_EQ(IsStorableProfileKey(c.name), c.fault == ProfileTextFault::None);
    }
}

TEST(ProfileKeys, CatalogTitlesTheRegisterCannotHoldAsSectionsAreToldWhy)
{
    struct {
        std::string title;
        ProfileTextFault fault;
    } const cases[] = {
        {"Shareware 98", ProfileTextFault::None},
        {"Best=Games", ProfileTextFault::None},  // only a key ends at "="
        {";Games", ProfileTextFault::None},      // a line starting with "[" is no comment
        {"[Games", ProfileTextFault::None},
        {"Caf\xE9 CD", ProfileTextFault::None},
        {" Shareware 98", ProfileTextFault::BlankAround},
        {"Shareware 98\x1A", ProfileTextFault::BlankAround},
        {"\tShareware ]98", ProfileTextFault::BlankAround},
        {"Shareware ]98", ProfileTextFault::ClosingBracket},
        {"[Shareware]", ProfileTextFault::ClosingBracket},
        {"Shareware]", ProfileTextFault::ClosingBracket},
        {"", ProfileTextFault::Empty},
        {" \t", ProfileTextFault::Empty},
        {"Shareware\r98", ProfileTextFault::LineBreak},
        {"Shareware 98\n", ProfileTextFault::LineBreak},
        {std::string("Share\0ware", 10), ProfileTextFault::LineBreak},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("\"" + c.title + "\"");
        EXPECT_EQ(ProfileSectionFault(c.title), c.fault);
        EXPECT_EQ(IsStorableProfileSection(c.title), c.fault == ProfileTextFault::None);
    }
}

}  // namespace
