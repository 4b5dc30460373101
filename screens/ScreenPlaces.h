#pragma once

// Where the screens put their pictures and controls. The CD's pictures are
// made for these numbers, so the CD checker reads them from here too; it is
// built for every system, so nothing here uses Win32 (screens/Placements.h
// adds the description's window style).

// A control's place relative to the picture's top-left corner.
struct Placement {
    int left;
    int top;
    int width;
    int height;
};

// The background pictures, relative to the CD root, and the size the
// placements below are made for.
constexpr char kCatalogScreenPicture[] = "images\\screen1.bmp";
constexpr char kProgramScreenPicture[] = "images\\screen2.bmp";
constexpr int kScreenPictureWidth = 640;
constexpr int kScreenPictureHeight = 480;

// The button image prefixes (CPictureButton::LoadImages).
constexpr char kInstallFaces[] = "ins";
constexpr char kExitFaces[] = "exi";
constexpr char kRunCdFaces[] = "rcd";
constexpr char kRunHardDiskFaces[] = "rhd";
constexpr char kCopyFaces[] = "cop";
constexpr char kDeleteFaces[] = "del";
constexpr char kInstallProgramFaces[] = "int";
constexpr char kSetupFaces[] = "set";
constexpr char kManualFaces[] = "man";

// The catalog screen.
constexpr Placement kProgramList = {293, 43, 285, 340};
constexpr Placement kInstallPicture = {70, 255, 168, 54};
constexpr Placement kExitButton = {60, 333, 80, 80};

// The program screen. The back button looks like the catalog screen's Exit
// button and sits where it does.
constexpr Placement kBackButton = kExitButton;
constexpr Placement kRunButton = {393, 33, 200, 43};
constexpr Placement kCopyButton = {393, 76, 200, 43};
constexpr Placement kInstallButton = {393, 119, 200, 43};
constexpr Placement kSetupButton = {393, 162, 200, 43};
constexpr Placement kManualButton = {393, 205, 200, 43};
constexpr Placement kDescription = {165, 275, 421, 122};
constexpr Placement kScreenshot = {44, 35, 340, 215};

// Every set of button faces the screens show, with the button it is shown on.
struct ButtonFaceSet {
    const char* prefix;
    Placement button;
};
constexpr ButtonFaceSet kButtonFaceSets[] = {
    {kInstallFaces, kInstallPicture},  {kExitFaces, kExitButton},
    {kRunCdFaces, kRunButton},         {kRunHardDiskFaces, kRunButton},
    {kCopyFaces, kCopyButton},         {kDeleteFaces, kCopyButton},
    {kInstallProgramFaces, kInstallButton}, {kSetupFaces, kSetupButton},
    {kManualFaces, kManualButton},
};
