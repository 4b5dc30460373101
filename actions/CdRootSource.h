#pragma once
#include <string>

// The CD root is the application's: it is taken once at start-up. The
// application implements this, so that the actions and the screens below it
// can find the root without knowing the application's class.
class CdRootSource {
public:
    virtual const std::string& GetCdRoot() const = 0;

protected:
    ~CdRootSource() = default;
};

// The running application's CD root; empty when there is no such application.
std::string AppCdRoot();
