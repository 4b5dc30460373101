#include "app/InstallApp.h"

// The one application object.
CInstallApp theApp;
