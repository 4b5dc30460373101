// Command lines and paths from catalog fields that no catalog should hold.
#include <gtest/gtest.h>

#include "ArgumentRules.h"
#include "actions/CommandLines.h"

namespace {

TEST(HostileCommandLines, ProgramFieldsOfBlanksAndNothing)
{
    struct {
        const char* field;
        const char* file;
        const char* arguments;
        const char* commandLine;  // from folder D:\X
    } const cases[] = {
        {"", "", "", "\"D:\\X\\\""},
        {" ", "", "", "\"D:\\X\\\""},
        {" A.EXE", "", "A.EXE", "\"D:\\X\\\" A.EXE"},
        {"A.EXE\tX", "A.EXE\tX", "", "\"D:\\X\\A.EXE\tX\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.field);
        ProgramField field = SplitProgramField(c.field);
        EXPECT_EQ(field.file, c.file);
        EXPECT_EQ(field.arguments, c.arguments);
        EXPECT_EQ(ProgramCommandLine("D:\\X", c.field), c.commandLine);
    }
    EXPECT_EQ(ProgramFolderPath("", "", ""), "\\\\PROGRAMS\\");
    EXPECT_EQ(JoinPath("", ""), "\\");
}

TEST(HostileCommandLines, AQuotedArgumentReadsBackWhole)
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

TEST(HostileCommandLines, BrowserProgramsOfOddOpenCommands)
{
    struct {
        const char* openCommand;
        const char* browser;
    } const cases[] = {
        {"%%%", "%%%"},
        {"a%b%c", "a"},
        {".exe.exe", ".exe.exe"},
        {"x.exe.exe", "x.exe"},
        {"\"\"\"", ""},
        {"C:\\A.EXE %1", "C:\\A.EXE "},
        {"v.exe%1", "v.exe"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.openCommand);
        EXPECT_EQ(BrowserProgram(c.openCommand), c.browser);
    }
}

TEST(HostileCommandLines, ManualsOfOddNames)
{
    struct {
        const char* file;
        ManualKind kind;
    } const cases[] = {
        {"", ManualKind::Text},      {".", ManualKind::Text},          {"exe", ManualKind::Program},
        {"A.EXE ", ManualKind::Text}, {".hlp", ManualKind::Help},       {"\xff\xfe\xfd", ManualKind::Text},
        {"A.DOCX", ManualKind::Text}, {"ADOC", ManualKind::Document},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        EXPECT_EQ(ClassifyManual(c.file), c.kind);
    }
}

}  // namespace
