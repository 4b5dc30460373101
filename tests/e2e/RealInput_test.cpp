#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <memory>

#include "common/TempFolder.h"
#include "driver/RealInput.h"
#include "driver/ScreenCd.h"
#include "framework/FrameworkIds.h"
#include "resources/resource.h"

// The list and the program screen driven with real mouse and key input
// through the X server, as a user drives them.

namespace {

// The sample CD's names, in the list's order.
const char* const kNames[] = {"Asteroid Miner", "Budget Keeper", "Chess Tutor",  "Disk Sweeper",
                              "Mahjong Garden", "Photo Album",   "Quick Notes", "Typing Coach"};

// Longer than the description's box, so that it can be scrolled.
std::string Description(const std::string& name)
{
    std::string text = "About " + name + "\r\n";
    for (int line = 1; line < 40; ++line)
        text += "Line " + std::to_string(line) + "\r\n";
    return text;
}

class RealInput : public testing::Test {
protected:
    void SetUp() override
    {
        if (!RealInputAvailable())
            GTEST_SKIP() << "real input needs Wine and XTEST_INPUT";
        WriteScreenPictures(cd);
        // Written in reverse: the list sorts them.
        std::string catalog = "Harbor,CD1,8\r\n";
        for (int i = 7; i >= 0; --i) {
            std::string folder = "P" + std::to_string(i);
            catalog += std::string(kNames[i]) + "," + folder + "," + folder + ".EXE,," + folder +
                       ".TXT,,WIN32,1,yes,,,,,win95run,winntrun,,X.EXE\r\n";
            cd.Write("CD1\\DATA\\" + folder + ".TXT", Description(kNames[i]));
        }
        cd.Write("INSTALL.DAT", catalog);
    }

    // Starts the program and waits until its list has the keyboard focus,
    // in the window the keyboard types into.
    void Start()
    {
        program = std::make_unique<ProgramDriver>(cd.Root());
        s = FindScreens(*program);
        ASSERT_NE(s.list, nullptr);
        ASSERT_TRUE(WaitUntil([&] { return SendMessageW(s.list, LB_GETCOUNT, 0, 0) == 8; }));
        SetForegroundWindow(s.main);
        ASSERT_TRUE(WaitUntil([&] { return GetForegroundWindow() == s.main && FocusOf(s.main) == s.list; }));
    }

    // Waits for the program screen to show `name`; false when it shows
    // another program or none.
    bool ShowsProgram(const std::string& name)
    {
        bool shown = WaitUntil([&] {
            s = FindScreens(*program);
            return s.programView && IsWindowVisible(s.programView) && WindowText(s.description) == Description(name);
        });
        if (!shown)
            ADD_FAILURE() << "the program screen shows: " << (s.description ? WindowText(s.description) : "nothing");
        return shown;
    }

    // Starts the program and opens Budget Keeper by a double click: Install,
    // Setup and Manual are disabled, as its record names none of them.
    void OpenBudgetKeeper(HWND& run, HWND& copy, HWND& back)
    {
        ASSERT_NO_FATAL_FAILURE(Start());
        ASSERT_TRUE(SendRealInput({"double:" + ListItemPoint(s.list, 1)}));
        ASSERT_TRUE(ShowsProgram("Budget Keeper"));
        run = ChildById(s.programView, IDC_RUN);
        copy = ChildById(s.programView, IDC_COPY);
        back = ChildById(s.programView, IDC_BACK);
        ASSERT_TRUE(run && copy && back);
    }

    bool BackOnTheCatalog()
    {
        return WaitUntil([&] {
            return IsWindowVisible(s.catalogView) && !IsWindowVisible(s.programView) && FocusOf(s.main) == s.list;
        });
    }

    CdFixture cd;
    std::unique_ptr<ProgramDriver> program;
    Screens s;
};

TEST_F(RealInput, DoubleClickAfterKeysOpensTheNameClicked)
{
    Start();
    ASSERT_TRUE(SendRealInput({"key:Down", "key:Return"}));
    ASSERT_TRUE(ShowsProgram("Budget Keeper"));
    ASSERT_TRUE(SendRealInput({"key:Escape"}));
    ASSERT_TRUE(BackOnTheCatalog());

    ASSERT_TRUE(SendRealInput({"double:" + ListItemPoint(s.list, 7)}));
    ASSERT_TRUE(ShowsProgram("Typing Coach"));

    // Back on the catalog, the program that opened is the one selected.
    ASSERT_TRUE(SendRealInput({"key:Escape"}));
    ASSERT_TRUE(BackOnTheCatalog());
    EXPECT_EQ(SendMessageW(s.list, LB_GETCARETINDEX, 0, 0), 7);
    EXPECT_EQ(SendMessageW(s.list, LB_GETSELCOUNT, 0, 0), 1);
    EXPECT_GT(SendMessageW(s.list, LB_GETSEL, 7, 0), 0);
}

TEST_F(RealInput, EnterOpensTheNameWithTheCaretAfterLettersAndArrows)
{
    struct {
        std::vector<std::string> keys;  // typed after Home
        const char* opens;
    } const cases[] = {
        {{"key:Down", "key:Down", "key:t"}, "Typing Coach"},  // the letter selects a range
        {{"key:t"}, "Typing Coach"},
        {{"key:c", "key:d", "key:Up"}, "Chess Tutor"},
        {{"key:End", "key:Up"}, "Quick Notes"},
        {{"key:Down", "key:shift+Down", "key:shift+Down"}, "Disk Sweeper"},  // a range by Shift
        {{"key:m", "key:shift+End"}, "Typing Coach"},
        {{"key:q", "key:Home"}, "Asteroid Miner"},
    };
    Start();
    for (const auto& c : cases) {
        std::string keys;
        for (const std::string& key : c.keys)
            keys += key + " ";
        SCOPED_TRACE(keys);
        std::vector<std::string> steps = {"key:Home"};
        steps.insert(steps.end(), c.keys.begin(), c.keys.end());
        steps.push_back("key:Return");
        ASSERT_TRUE(SendRealInput(steps));
        ASSERT_TRUE(ShowsProgram(c.opens));
        ASSERT_TRUE(SendRealInput({"key:Escape"}));
        ASSERT_TRUE(BackOnTheCatalog());
        // Back on the catalog one name is selected, a range or not before:
        // the one that was opened.
        int opened = static_cast<int>(std::find(std::begin(kNames), std::end(kNames), std::string(c.opens)) -
                                      std::begin(kNames));
        EXPECT_EQ(SendMessageW(s.list, LB_GETSELCOUNT, 0, 0), 1);
        EXPECT_GT(SendMessageW(s.list, LB_GETSEL, opened, 0), 0);
        EXPECT_EQ(SendMessageW(s.list, LB_GETCARETINDEX, 0, 0), opened);
    }
}

// Whether a button's capture shows anything but its face colour: the
// focus rectangle, drawn over the face.
bool ShowsFocusRectangle(HWND button, uint32_t faceColor)
{
    Capture capture = CaptureClient(button);
    for (uint32_t pixel : capture.pixels)
        if (pixel != faceColor)
            return true;
    return false;
}

TEST_F(RealInput, TabMovesThroughTheEnabledButtonsAndTheFocusShowsOnlyAfterAKey)
{
    HWND run = nullptr, copy = nullptr, back = nullptr;
    ASSERT_NO_FATAL_FAILURE(OpenBudgetKeeper(run, copy, back));

    // The mouse gives Copy the focus (pressed, then let go beside it, so
    // nothing is copied): its face stays as it was drawn.
    ASSERT_TRUE(SendRealInput({"press:" + WindowMiddle(copy), "move:" + WindowMiddle(s.description),
                               "release:" + WindowMiddle(s.description)}));
    ASSERT_TRUE(WaitUntil([&] { return FocusOf(s.main) == copy; }));
    EXPECT_FALSE(ShowsFocusRectangle(copy, FaceColor("cop", 'U')));

    // Tab skips the disabled buttons and stops at the description between
    // Manual and back; from now on the focus shows.
    struct {
        const char* key;
        HWND focus;
        const char* prefix;  // of a button's faces
    } const steps[] = {
        {"key:Tab", s.description, nullptr},
        {"key:Tab", back, "exi"},
        {"key:Tab", run, "rcd"},
        {"key:Tab", copy, "cop"},
        {"key:shift+Tab", run, "rcd"},
        {"key:shift+Tab", back, "exi"},
        {"key:shift+Tab", s.description, nullptr},
        {"key:shift+Tab", copy, "cop"},
        {"key:Tab", s.description, nullptr},
        {"key:Tab", back, "exi"},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(std::string(step.key) + " to " + std::to_string(GetDlgCtrlID(step.focus)));
        HWND before = FocusOf(s.main);
        ASSERT_TRUE(SendRealInput({step.key}));
        ASSERT_TRUE(WaitUntil([&] { return FocusOf(s.main) == step.focus; }));
        if (step.prefix)
            ExpectEventually([&] { EXPECT_TRUE(ShowsFocusRectangle(step.focus, FaceColor(step.prefix, 'U'))); });
        // The button the focus left shows its face alone again.
        if (before == copy)
            ExpectEventually([&] { EXPECT_FALSE(ShowsFocusRectangle(copy, FaceColor("cop", 'U'))); });
    }

    // Enter presses the focused back button.
    ASSERT_TRUE(SendRealInput({"key:Return"}));
    ASSERT_TRUE(BackOnTheCatalog());

    // Space presses it too, and Escape still goes back from a focused button.
    for (const char* key : {"key:space", "key:Escape"}) {
        SCOPED_TRACE(key);
        ASSERT_TRUE(SendRealInput({"key:Return"}));
        ASSERT_TRUE(ShowsProgram("Budget Keeper"));
        ASSERT_TRUE(SendRealInput({"key:shift+Tab"}));
        ASSERT_TRUE(WaitUntil([&] { return FocusOf(s.main) == back; }));
        ASSERT_TRUE(SendRealInput({key}));
        ASSERT_TRUE(BackOnTheCatalog());
    }
}

// After a click on the screen's picture, Tab goes to the first enabled
// button and Shift+Tab to the last; after a click into the description, to
// its neighbours.
TEST_F(RealInput, TabFromOutsideTheButtonsGoesToTheFirstOrTheLastEnabledOne)
{
    // The order runs from Run through the description to the back button.
    HWND run = nullptr, copy = nullptr, back = nullptr;
    ASSERT_NO_FATAL_FAILURE(OpenBudgetKeeper(run, copy, back));
    POINT picture = PictureOriginIn(s.programView);
    picture.x += 4;
    picture.y += 4;
    ASSERT_EQ(ChildWindowFromPoint(s.programView, picture), s.programView) << "a control covers the picture there";
    // Each click lands elsewhere than the one before, so that none is taken
    // for the second half of a double click.
    RECT text{};
    GetClientRect(s.description, &text);
    POINT upper{text.right / 3, text.bottom / 3}, lower{2 * text.right / 3, 2 * text.bottom / 3};
    POINT beside{picture.x + 20, picture.y + 20};
    struct {
        const char* from;
        std::string click;
        const char* key;
        HWND focus;
    } const cases[] = {
        {"description", ScreenPoint(s.description, upper), "key:Tab", back},
        {"description", ScreenPoint(s.description, lower), "key:shift+Tab", copy},
        {"picture", ScreenPoint(s.programView, picture), "key:shift+Tab", back},
        {"picture", ScreenPoint(s.programView, beside), "key:Tab", run},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.from) + " " + c.key);
        ASSERT_TRUE(SendRealInput({"click:" + c.click}));
        // The click takes the focus off the buttons.
        ASSERT_TRUE(WaitUntil([&] {
            HWND focus = FocusOf(s.main);
            return focus == s.description || GetParent(focus) != s.programView;
        })) << "the focus stays on " << GetDlgCtrlID(FocusOf(s.main));
        ASSERT_TRUE(SendRealInput({c.key}));
        ASSERT_TRUE(WaitUntil([&] { return FocusOf(s.main) == c.focus; }))
            << "the focus is on " << WindowClass(FocusOf(s.main)) << " " << GetDlgCtrlID(FocusOf(s.main));
    }
}

TEST_F(RealInput, TabOnTheCatalogMovesBetweenTheListAndExitWhichEnterAndSpacePress)
{
    for (const char* press : {"key:Return", "key:space"}) {
        SCOPED_TRACE(press);
        Start();
        HWND exit = ChildById(s.catalogView, IDC_EXIT);
        ASSERT_NE(exit, nullptr);
        // Once painted, Exit shows its face alone: the list has the focus.
        ExpectEventually([&] { EXPECT_FALSE(ShowsFocusRectangle(exit, FaceColor("exi", 'U'))); });
        struct {
            const char* key;
            HWND focus;
        } const steps[] = {
            {"key:Tab", exit},
            {"key:Tab", s.list},
            {"key:shift+Tab", exit},
            {"key:shift+Tab", s.list},
            {"key:Tab", exit},
        };
        for (const auto& step : steps) {
            SCOPED_TRACE(step.key);
            ASSERT_TRUE(SendRealInput({step.key}));
            ASSERT_TRUE(WaitUntil([&] { return FocusOf(s.main) == step.focus; }));
        }
        ExpectEventually([&] { EXPECT_TRUE(ShowsFocusRectangle(exit, FaceColor("exi", 'U'))); });
        ASSERT_TRUE(SendRealInput({press}));
        EXPECT_EQ(program->WaitForExit(), 0);
    }
}

TEST_F(RealInput, ArrowsAndPageKeysScrollTheFocusedDescription)
{
    Start();
    ASSERT_TRUE(SendRealInput({"key:Down", "key:Return"}));
    ASSERT_TRUE(ShowsProgram("Budget Keeper"));
    // From outside the stops Shift+Tab goes to back, then to the description.
    ASSERT_TRUE(SendRealInput({"key:shift+Tab", "key:shift+Tab"}));
    ASSERT_TRUE(WaitUntil([&] { return FocusOf(s.main) == s.description; }));
    ASSERT_EQ(SendMessageW(s.description, EM_GETFIRSTVISIBLELINE, 0, 0), 0);
    // A page is more than a line; the text is long enough that no page
    // reaches its end.
    struct {
        const char* key;
        int lowest, highest;  // first visible line
    } const steps[] = {
        {"key:Down", 1, 1}, {"key:Down", 2, 2}, {"key:Up", 1, 1},
        {"key:Next", 3, 30}, {"key:Prior", 1, 1}, {"key:Up", 0, 0},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.key);
        ASSERT_TRUE(SendRealInput({step.key}));
        ASSERT_TRUE(WaitUntil([&] {
            LRESULT line = SendMessageW(s.description, EM_GETFIRSTVISIBLELINE, 0, 0);
            return line >= step.lowest && line <= step.highest;
        })) << "the first line shown is " << SendMessageW(s.description, EM_GETFIRSTVISIBLELINE, 0, 0);
        EXPECT_EQ(FocusOf(s.main), s.description);
    }
}

TEST_F(RealInput, TheCopyDialogOpensInTheDestinationWithItsTextSelected)
{
    Start();
    ASSERT_TRUE(SendRealInput({"key:Down", "key:Return"}));
    ASSERT_TRUE(ShowsProgram("Budget Keeper"));
    HWND copy = ChildById(s.programView, IDC_COPY);
    ASSERT_NE(copy, nullptr);
    ASSERT_TRUE(SendRealInput({"click:" + WindowMiddle(copy)}));
    HWND dialog = program->WaitForDialogTitled("Copy program to hard disk");
    ASSERT_NE(dialog, nullptr);
    HWND destination = GetDlgItem(dialog, IDC_DESTINATION);
    ASSERT_TRUE(WaitUntil([&] { return FocusOf(dialog) == destination; }))
        << "the focus is on " << WindowClass(FocusOf(dialog)) << " " << GetDlgCtrlID(FocusOf(dialog));
    LRESULT selection = SendMessageW(destination, EM_GETSEL, 0, 0);
    EXPECT_EQ(LOWORD(selection), 0);
    EXPECT_EQ(HIWORD(selection), WindowText(destination).size());
    // What the user types replaces it; Escape then copies nothing.
    ASSERT_TRUE(SendRealInput({"key:x"}));
    ASSERT_TRUE(WaitUntil([&] { return WindowText(destination) == "x"; })) << WindowText(destination);
    ASSERT_TRUE(SendRealInput({"key:Escape"}));
    ASSERT_TRUE(WaitUntil([&] { return !IsWindow(dialog); }));
}

// A letter or an arrow without Shift or Ctrl selects the item it moves the
// caret to, and that alone, also after a click; Shift still extends from
// there. Enter opens the caret's item.
TEST_F(RealInput, TheSelectionIsTheCaretAfterLettersAndArrows)
{
    struct Key {
        const char* key;
        int caret;  // where the key takes the caret
    };
    struct {
        std::vector<Key> keys;      // typed after a click on Budget Keeper, one by one
        std::vector<int> selected;  // then
    } const cases[] = {
        {{{"key:m", 4}}, {4}},
        {{{"key:m", 4}, {"key:Down", 5}}, {5}},
        {{{"key:t", 7}, {"key:Up", 6}, {"key:Up", 5}}, {5}},
        {{{"key:End", 7}}, {7}},
        {{{"key:c", 2}, {"key:shift+Down", 3}}, {2, 3}},
        {{}, {1}},
    };
    for (const auto& c : cases) {
        std::string keys;
        for (const Key& key : c.keys)
            keys += std::string(key.key) + " ";
        SCOPED_TRACE(keys);
        ASSERT_NO_FATAL_FAILURE(Start());
        ASSERT_TRUE(SendRealInput({"click:" + ListItemPoint(s.list, 1)}));
        ASSERT_TRUE(WaitUntil([&] { return SendMessageW(s.list, LB_GETCARETINDEX, 0, 0) == 1; }));
        int caret = 1;
        for (const Key& key : c.keys) {
            ASSERT_TRUE(SendRealInput({key.key}));
            ASSERT_TRUE(WaitUntil([&] { return SendMessageW(s.list, LB_GETCARETINDEX, 0, 0) == key.caret; }))
                << key.key << ": the caret is at " << SendMessageW(s.list, LB_GETCARETINDEX, 0, 0);
            caret = key.caret;
        }
        ExpectEventually([&] {
            for (int i = 0; i < 8; ++i) {
                bool wanted = std::find(c.selected.begin(), c.selected.end(), i) != c.selected.end();
                EXPECT_EQ(SendMessageW(s.list, LB_GETSEL, i, 0) > 0, wanted) << kNames[i];
            }
        });
        ASSERT_TRUE(SendRealInput({"key:Return"}));
        ASSERT_TRUE(ShowsProgram(kNames[caret]));
        program.reset();
    }
}

// F1 is Help Contents on both screens; this CD has no help, which its box says.
TEST_F(RealInput, F1OpensHelpContentsOnBothScreens)
{
    Start();
    for (const char* screen : {"catalog", "program"}) {
        SCOPED_TRACE(screen);
        if (std::string(screen) == "program") {
            ASSERT_TRUE(SendRealInput({"key:Down", "key:Return"}));
            ASSERT_TRUE(ShowsProgram("Budget Keeper"));
        }
        ASSERT_TRUE(SendRealInput({"key:F1"}));
        HWND box = program->WaitForDialogTitled("Help");
        ASSERT_NE(box, nullptr);
        std::vector<std::string> texts = StaticTexts(box);
        ASSERT_FALSE(texts.empty());
        EXPECT_EQ(texts.back().find("This CD has no help."), 0u) << texts.back();
        PressButton(FindButton(box, "OK"));
        ASSERT_TRUE(program->WaitForNoDialog());
    }
}

// The delete question and the replace question take Enter as their safe
// answer: Cancel deletes nothing, No copies nothing.
TEST_F(RealInput, EnterInTheDeleteAndReplaceQuestionsChangesNothing)
{
    std::string folder = MakeTempFolder("copies");
    std::string copy = folder + "\\P1";
    cd.Write("CD1\\PROGRAMS\\P1\\P1.EXE", "from the CD");
    cd.Write("CD1\\PROGRAMS\\P2\\P2.EXE", "from the CD");
    WriteFileAt(copy + "\\P1.EXE", "from the CD");
    WriteFileAt(folder + "\\P2\\P2.EXE", "the user's own");
    WritePrivateProfileStringA("Harbor", "Budget Keeper", copy.c_str(), "VORNE.INI");
    WritePrivateProfileStringA("Harbor", "Chess Tutor", nullptr, "VORNE.INI");
    Start();
    const struct {
        const char* name;
        int row;
        const char* caption;
    } cases[] = {{"Delete", 1, "Delete Game"}, {"Replace", 2, "Replace Files"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(SendRealInput({"double:" + ListItemPoint(s.list, c.row)}));
        ASSERT_TRUE(ShowsProgram(kNames[c.row]));
        ASSERT_TRUE(SendRealInput({"click:" + WindowMiddle(ChildById(s.programView, IDC_COPY))}));
        if (c.row == 2) {
            HWND dialog = program->WaitForDialogTitled("Copy program to hard disk");
            ASSERT_NE(dialog, nullptr);
            SetDlgItemTextA(dialog, 1014, (folder + "\\P2").c_str());
            PressButton(FindButton(dialog, "OK"));
        }
        HWND question = program->WaitForDialogTitled(c.caption);
        ASSERT_NE(question, nullptr);
        ASSERT_TRUE(WaitUntil([&] { return GetForegroundWindow() == question; }));
        ASSERT_TRUE(SendRealInput({"key:Return"}));
        ASSERT_TRUE(WaitUntil([&] { return !IsWindow(question); }));
        ASSERT_TRUE(WaitUntilHandled(s.list));
        EXPECT_TRUE(program->WaitForNoDialog());
        ASSERT_TRUE(SendRealInput({"key:Escape"}));
        ASSERT_TRUE(BackOnTheCatalog());
    }
    EXPECT_EQ(ReadFileAt(copy + "\\P1.EXE"), "from the CD");
    EXPECT_EQ(ReadFileAt(folder + "\\P2\\P2.EXE"), "the user's own");
    char recorded[MAX_PATH] = {};
    GetPrivateProfileStringA("Harbor", "Budget Keeper", "", recorded, MAX_PATH, "VORNE.INI");
    EXPECT_EQ(std::string(recorded), copy);
    GetPrivateProfileStringA("Harbor", "Chess Tutor", "", recorded, MAX_PATH, "VORNE.INI");
    EXPECT_EQ(std::string(recorded), "");
    WritePrivateProfileStringA("Harbor", nullptr, nullptr, "VORNE.INI");
    program.reset();
    RemoveTree(folder);
}

// The About box stands over the middle of the main window.
TEST_F(RealInput, TheAboutBoxIsCentredOverTheWindow)
{
    Start();
    PostMessageA(s.main, WM_COMMAND, ID_APP_ABOUT, 0);
    HWND about = program->WaitForDialogTitled("About Install");
    ASSERT_NE(about, nullptr);
    RECT box, main;
    GetWindowRect(about, &box);
    GetWindowRect(s.main, &main);
    EXPECT_LE(std::abs((box.left + box.right) - (main.left + main.right)), 2);
    EXPECT_LE(std::abs((box.top + box.bottom) - (main.top + main.bottom)), 2);
    PressButton(FindButton(about, "OK"));
    ASSERT_TRUE(program->WaitForNoDialog());
}

}  // namespace
