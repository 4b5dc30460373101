#include <gtest/gtest.h>

#include "catalog/ProfileKeys.h"

namespace {

TEST(ProfileKeys, PlainNamesHashAlikeWhenTheProfileTakesThemForOneKey)
{
    struct {
        const char* a;
        const char* b;
        bool alike;
    } const cases[] = {
        {"Chess", "  CHESS\t", true},
        {"Space Invaders", "space invaders", true},
        {"\x1A" "Ctrl Z\x1A", "ctrl z", true},
        {"", "   ", true},
        {"Chess", "Chest", false},
        {"Space Invaders", "SpaceInvaders", false},
        {"a[b", "A{B", false},  // the letters alone change case
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.a) + " / " + c.b);
        ASSERT_TRUE(AsciiKeyHash(c.a) && AsciiKeyHash(c.b));
        EXPECT_EQ(*AsciiKeyHash(c.a) == *AsciiKeyHash(c.b), c.alike);
    }
    EXPECT_FALSE(AsciiKeyHash("Caf\xE9"));
    EXPECT_FALSE(AsciiKeyHash("\x80"));
}

TEST(ProfileKeys, NamesTheSectionReadCannotSpeakForAreReadOnTheirOwn)
{
    EXPECT_FALSE(NeedsOwnRead("Chess"));
    EXPECT_FALSE(NeedsOwnRead("a;b"));
    EXPECT_TRUE(NeedsOwnRead(";Chess"));     // a comment line to the section read
    EXPECT_TRUE(NeedsOwnRead("  ;Chess"));
    EXPECT_TRUE(NeedsOwnRead(""));
    EXPECT_TRUE(NeedsOwnRead(" \t"));
    EXPECT_TRUE(NeedsOwnRead("Caf\xE9"));
}

TEST(ProfileKeys, SectionKeysStopAtTheDoubleNulAndTheBlockEnd)
{
    const char block[] = "Chess=C:\\CHESS\0NoEquals\0Eq=uals=x\0=empty key\0\0Ignored=x\0";
    std::vector<std::string> expected = {"Chess", "NoEquals", "Eq", ""};
    EXPECT_EQ(SectionKeys(block, sizeof block - 1), expected);
    // A block cut short in an entry: the entry ends at the block's end.
    EXPECT_EQ(SectionKeys(block, 8), std::vector<std::string>{"Chess"});
    EXPECT_TRUE(SectionKeys(block, 0).empty());
}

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
