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

}  // namespace
