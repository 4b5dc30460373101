#include <gtest/gtest.h>

#include "catalog/ProfileKeys.h"

namespace {

TEST(ProfileKeys, PlainNamesCompareWithoutCaseOrTheBlanksAroundThem)
{
    struct {
        const char* text;
        const char* form;  // null: not plain ASCII
    } const cases[] = {
        {"Chess", "chess"},
        {"  CHESS\t", "chess"},
        {"Space Invaders", "space invaders"},
        {"\x1A" "Ctrl Z\x1A", "ctrl z"},
        {"", ""},
        {"   ", ""},
        {"Caf\xE9", nullptr},
        {"\x80", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        std::optional<std::string> form = AsciiKeyForm(c.text);
        ASSERT_EQ(form.has_value(), c.form != nullptr);
        if (form)
            EXPECT_EQ(*form, c.form);
    }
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
