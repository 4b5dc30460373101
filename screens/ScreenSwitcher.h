#pragma once
#include <cstdint>

// The two screens of the program.
enum class Screen { Catalog, Program };

// What the screens ask of the frame that holds them: the frame implements
// it, so a screen changes to the other without knowing the frame's class.
class ScreenSwitcher {
public:
    // Shows `screen`; false when that screen is already shown.
    virtual bool SwitchScreen(Screen screen) = 0;
    // Selects the document's record at `index` and shows it on the program
    // screen.
    virtual void ShowProgramScreen(int32_t index) = 0;

protected:
    ~ScreenSwitcher() = default;
};
