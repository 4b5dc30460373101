/*
 * Checks QuoteArgument against Windows itself: each text is quoted, put after a program name,
 * split by CommandLineToArgvW and compared with what it was.
 */
#include "actions/CommandLines.h"

#include <gtest/gtest.h>
#include <windows.h>
#include <shellapi.h>

#include <vector>

namespace {

// How the system splits a command line into arguments.
std::vector<std::string> SplitBySystem(const std::string& commandLine)
{
    // Characters are widened one by one, which is right for ASCII only, as all the texts below
    // are.
    std::wstring wide(commandLine.begin(), commandLine.end());
    int count = 0;
    LPWSTR* args = CommandLineToArgvW(wide.c_str(), &count);
    std::vector<std::string> result;
    for (int i = 0; i < count; ++i) {
        std::wstring arg = args[i];
        result.emplace_back(arg.begin(), arg.end());
    }
    LocalFree(args);
    return result;
}

TEST(CommandLines, AQuotedArgumentStaysOneArgumentWhateverItHolds)
{
    const char* const texts[] = {
        "SHARE\\PROGRAMS\\TYPING\\HOMEPAGE.HTM", "http://example.invalid/a b.htm", "a\"b", "a\" \"b.htm",
        "ends in a backslash\\", "\\\\server\\share\\", "back\\\"slash", "\"", "",
        "\\\\\"\\\\", "\" \"", "a\tb", "ends in three\\\\\\",
    };
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        // The text comes second because the system reads the program name by simpler rules,
        // without backslash escapes.
        EXPECT_EQ(SplitBySystem("\"C:\\VIEWER.EXE\" " + QuoteArgument(text)),
                  (std::vector<std::string>{"C:\\VIEWER.EXE", text}));
    }
}

}  // namespace
