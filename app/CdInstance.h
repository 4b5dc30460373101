#pragma once
#include <windows.h>

#include <functional>
#include <string>

#include "framework/Handle.h"

// One window per CD: AutoRun and a double click often start the program
// twice. The first start of a CD holds a named mutex while it runs and marks
// its main window with a property of the same name; a later start of that
// CD finds the window, brings it to the front and ends. A CD is told by its
// catalog title, the register's section name.
class CCdInstance {
public:
    explicit CCdInstance(const std::string& catalogTitle);
    ~CCdInstance();
    CCdInstance(const CCdInstance&) = delete;
    CCdInstance& operator=(const CCdInstance&) = delete;

    // The name of the mutex and of the window property: a hash of the
    // title, so that any title gives a valid object name. No "Global\" or
    // "Local\": Windows 98 and NT 4 have no such namespaces.
    static std::string NameFor(const std::string& catalogTitle);
    const std::string& Name() const { return m_name; }

    // True when this start is to run the CD: no other start holds it, the
    // one that held it ended while this one waited for its window, or it
    // showed none in time. False once the other start's window is in front.
    // `catalogReads` is asked when the other start has no window yet: a
    // catalog that does not read makes its message shown here too, rather
    // than waiting for a start that ends with the same message.
    bool Claim(const std::function<bool()>& catalogReads);

private:
    std::string m_name;
    CHandle m_mutex;
    bool m_owned = false;
};
