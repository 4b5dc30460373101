#pragma once

// The two screens of the program, as SwitchScreen numbers them.
constexpr int kCatalogScreen = 0;
constexpr int kProgramScreen = 1;

// What the screens ask of the frame that holds them: the frame implements
// it, so a screen changes to the other without knowing the frame's class.
class ScreenSwitcher {
public:
    // Shows the catalog screen (0) or the program screen (1); false when
    // that screen is already shown.
    virtual bool SwitchScreen(int screen) = 0;

protected:
    ~ScreenSwitcher() = default;
};
