// Find on the catalog screen, driven with real keys through the X server:
// Ctrl+F, the text typed into the Find box, Enter, F3 and Escape.
#include <gtest/gtest.h>

#include <cctype>
#include <memory>

#include "driver/RealInput.h"
#include "driver/ScreenCd.h"
#include "resources/resource.h"

namespace {

const char kFindCaption[] = "Find";

// In the list's order: enough names that the list scrolls.
std::vector<std::string> Names()
{
    std::vector<std::string> names = {"Anagram", "Chess Master"};
    for (int i = 1; i <= 30; ++i)
        names.push_back(std::string("Filler ") + (i < 10 ? "0" : "") + std::to_string(i));
    for (const char* name : {"Grand Chess Tutor", "Solitaire", "Zebra Chessboard"})
        names.push_back(name);
    return names;
}

int PositionOf(const std::string& name)
{
    std::vector<std::string> names = Names();
    for (size_t i = 0; i < names.size(); ++i)
        if (names[i] == name)
            return static_cast<int>(i);
    return -1;
}

// The keys that type a text.
std::vector<std::string> Typing(const std::string& text)
{
    std::vector<std::string> keys;
    for (char c : text) {
        if (c == ' ')
            keys.push_back("key:space");
        else if (std::isupper(static_cast<unsigned char>(c)))
            keys.push_back(std::string("key:shift+") + static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
        else
            keys.push_back(std::string("key:") + c);
    }
    return keys;
}

class Find : public testing::Test {
protected:
    void SetUp() override
    {
        if (!RealInputAvailable())
            GTEST_SKIP() << "real input needs Wine and XTEST_INPUT";
        WriteScreenPictures(cd);
        std::vector<std::string> names = Names();
        std::string catalog = "Find CD,CD1," + std::to_string(names.size()) + "\r\n";
        for (size_t i = 0; i < names.size(); ++i) {
            std::string folder = "P" + std::to_string(i);
            catalog += names[i] + "," + folder + "," + folder + ".EXE,," + folder +
                       ".TXT,,WIN32,1,yes,,,,,win95run,winntrun,,X.EXE\r\n";
            cd.Write("CD1\\DATA\\" + folder + ".TXT", "About " + names[i] + "\r\n");
        }
        cd.Write("INSTALL.DAT", catalog);
        program = std::make_unique<ProgramDriver>(cd.Root());
        s = FindScreens(*program);
        ASSERT_NE(s.list, nullptr);
        ASSERT_TRUE(WaitUntil([&] { return SendMessageW(s.list, LB_GETCOUNT, 0, 0) == (LRESULT)names.size(); }));
        SetForegroundWindow(s.main);
        ASSERT_TRUE(WaitUntil([&] { return GetForegroundWindow() == s.main && FocusOf(s.main) == s.list; }));
    }

    HWND FindBox() const { return program->WaitForDialogTitled(kFindCaption); }

    // The list has `position` selected alone, with its caret, in view, and
    // the keyboard focus again.
    bool SelectsAlone(int position)
    {
        return WaitUntil([&] {
            RECT client{};
            GetClientRect(s.list, &client);
            LRESULT top = SendMessageW(s.list, LB_GETTOPINDEX, 0, 0);
            LRESULT rows = client.bottom / SendMessageW(s.list, LB_GETITEMHEIGHT, 0, 0);
            return SendMessageW(s.list, LB_GETSELCOUNT, 0, 0) == 1 &&
                   SendMessageW(s.list, LB_GETSEL, position, 0) > 0 &&
                   SendMessageW(s.list, LB_GETCARETINDEX, 0, 0) == position && top <= position &&
                   position < top + rows && FocusOf(s.main) == s.list &&
                   program->WaitForDialogTitled(kFindCaption, 0) == nullptr;
        });
    }

    CdFixture cd;
    std::unique_ptr<ProgramDriver> program;
    Screens s;
};

// Each step: keys on the catalog, then a text typed into the Find box
// (Ctrl+F) or F3, and where it lands.
TEST_F(Find, EachTextLandsOnTheNextNameThatHoldsIt)
{
    struct {
        std::vector<std::string> before;
        const char* text;  // typed into the box; null for F3
        const char* lands;
    } const steps[] = {
        {{"key:Home"}, "chess", "Chess Master"},         // the first after the selection
        {{}, nullptr, "Grand Chess Tutor"},              // F3: the next, scrolled into view
        {{}, nullptr, "Zebra Chessboard"},
        {{}, nullptr, "Chess Master"},                   // round from the end
        {{"key:End"}, "GRAND chess", "Grand Chess Tutor"},  // another case, from the last round to the first
        {{"key:Down", "key:Down"}, "ess t", "Grand Chess Tutor"},  // in the middle of a name, wrapping
        {{"key:Home"}, "olit", "Solitaire"},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(std::string(step.text ? step.text : "F3") + " lands on " + step.lands);
        std::vector<std::string> keys = step.before;
        if (step.text) {
            keys.push_back("key:ctrl+f");
            ASSERT_TRUE(SendRealInput(keys));
            HWND box = FindBox();
            ASSERT_NE(box, nullptr);
            keys = Typing(step.text);
            keys.push_back("key:Return");
        } else {
            keys.push_back("key:F3");
        }
        ASSERT_TRUE(SendRealInput(keys));
        EXPECT_TRUE(SelectsAlone(PositionOf(step.lands)));
    }
    // Enter opens the name found.
    ASSERT_TRUE(SendRealInput({"key:ctrl+f"}));
    ASSERT_NE(FindBox(), nullptr);
    std::vector<std::string> keys = Typing("tutor");
    keys.push_back("key:Return");
    ASSERT_TRUE(SendRealInput(keys));
    ASSERT_TRUE(SelectsAlone(PositionOf("Grand Chess Tutor")));
    ASSERT_TRUE(SendRealInput({"key:Return"}));
    EXPECT_TRUE(WaitUntil([&] {
        s = FindScreens(*program);
        return s.programView && IsWindowVisible(s.programView) &&
               WindowText(s.description) == "About Grand Chess Tutor\r\n";
    }));
}

// A text no name holds is said so in the box, which stays with the text
// selected; Escape closes it and the selection is as it was. F3 then opens
// the box saying the same.
TEST_F(Find, ATextFoundNowhereSaysSoInTheBox)
{
    ASSERT_TRUE(SendRealInput({"key:Home", "key:Down", "key:ctrl+f"}));
    HWND box = FindBox();
    ASSERT_NE(box, nullptr);
    // What a screen reader reads: the text's label and the buttons' texts.
    EXPECT_NE(FindButton(box, "&Find Next"), nullptr);
    EXPECT_NE(FindButton(box, "Close"), nullptr);
    std::vector<std::string> statics = StaticTexts(box);
    ASSERT_FALSE(statics.empty());
    EXPECT_EQ(statics[0], "Fi&nd what:");
    EXPECT_EQ(FocusOf(box), GetDlgItem(box, IDC_FIND_TEXT)) << "the box does not open in its text";

    std::vector<std::string> keys = Typing("xyz");
    keys.push_back("key:Return");
    ASSERT_TRUE(SendRealInput(keys));
    EXPECT_TRUE(WaitUntil(
        [&] { return WindowText(GetDlgItem(box, IDC_FIND_STATUS)) == "No program's name holds \"xyz\"."; }))
        << WindowText(GetDlgItem(box, IDC_FIND_STATUS));
    EXPECT_TRUE(IsWindow(box));
    ASSERT_TRUE(SendRealInput({"key:Escape"}));
    EXPECT_TRUE(SelectsAlone(1));

    ASSERT_TRUE(SendRealInput({"key:F3"}));
    box = FindBox();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(WindowText(GetDlgItem(box, IDC_FIND_STATUS)), "No program's name holds \"xyz\".");
    // A new text typed over the old one finds.
    keys = Typing("sol");
    keys.push_back("key:Return");
    ASSERT_TRUE(SendRealInput(keys));
    EXPECT_TRUE(SelectsAlone(PositionOf("Solitaire")));
}

}  // namespace
