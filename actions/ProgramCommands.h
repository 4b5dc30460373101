#pragma once
#include <string>

#include "actions/ActionContext.h"
#include "catalog/OsDetection.h"

class CWnd;

// The commands of the program screen's action buttons and Help Contents.
// They name the CD's files by full paths and give each program they start
// its folder; only WinHelp is handed the CD's help file by its name.

// The warning before a program that is not marked for the running system
// starts, owned by `owner`, which takes no input while it is up; true when
// the user chose OK.
bool AcceptsCompatibilityWarning(HWND owner, const CompatibilityWarning& warning);

// Run: after the compatibility check, the hard-disk copy when the register
// names one, started in its folder (message 409 / 410 when its program file
// is not there), else the program in its CD folder, started there.
void RunProgram(const ActionContext& context);
// Setup: the web page in the browser registered for .htm files.
void OpenWebPage(const ActionContext& context);
// Install: the installation program, started in its folder below INSTALL\.
void RunInstallProgram(const ActionContext& context);
// Manual: started, opened or shown by its type; a text manual is read into
// `loadedText` and shown in the manual dialog.
void ShowManual(const ActionContext& context, std::string& loadedText);

// Help Contents of the catalog screen: the CD root's VORNE.HLP in WinHelp,
// VORNE.HTM in the browser or VORNE.TXT in the manual dialog, as the
// system can show them; a box owned by `owner` when the CD has none, and
// the box that asks for the CD when it is missing.
void ShowHelpContents(CWnd& owner, const std::string& cdRoot, const std::string& catalogTitle);
