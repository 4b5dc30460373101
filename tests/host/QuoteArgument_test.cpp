// QuoteArgument read back by the run-time's rules (ArgumentRules.h), for
// texts of backslashes, quotes and blanks. The Windows unit tests check a
// few of them against the system's own splitting.
#include <gtest/gtest.h>

#include "ArgumentRules.h"
#include "actions/CommandLines.h"

namespace {

TEST(QuoteArgument, ReadsBackWholeByTheRunTimesRules)
{
    const char* const texts[] = {
        "\\", "\\\\", "\\\"", "\\\\\"\\\\", "\"\"", "\" \"", " ", "\t", "a\tb", "%1", "x\"\\", "\\\\\\\"\\",
        "\xff\xfe", "ends in three\\\\\\",
    };
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        std::string quoted = QuoteArgument(text);
        std::string argument;
        EXPECT_TRUE(ReadWholeArgument(quoted, argument)) << quoted;
        EXPECT_EQ(argument, text);
    }
}

}  // namespace
