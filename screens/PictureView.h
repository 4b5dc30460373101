#pragma once
#include <string>
#include <vector>

#include "framework/View.h"
#include "imaging/DibImage.h"
#include "screens/ScreenLayout.h"
#include "screens/ScreenSwitcher.h"

class CInstallDoc;
class CPictureButton;

// What the screens leave for the moments the program waits for input: the
// button faces they may show next, one a call. False when nothing is left.
bool ScreensIdleWork();

// What both screens share: a background picture from the CD, centred on
// black, and controls kept at fixed places from the picture's corner.
class CPictureView : public CView {
    DECLARE_DYNAMIC(CPictureView)
    DECLARE_MESSAGE_MAP()
public:
    CInstallDoc* GetDocument() const;
    // The root of the CD the screens show (D: for a drive's root, D:\CDROM
    // for a folder), which every file a screen reads is named from: the
    // document's. The program screen is made before it joins the document,
    // so a screen without one asks its frame's.
    std::string CdRoot() const;

    // Paints the background picture, then what the screen draws over it.
    void OnDraw(CDC* dc) final;

protected:
    // `backgroundFile` is the picture's file below the CD root.
    explicit CPictureView(const char* backgroundFile) : m_backgroundFile(backgroundFile) {}

    // Reads the background picture, once, and places the controls from its
    // corner. The catalog screen reads it only after the catalog, which
    // lies before it on the disc.
    void ReadBackground();
    BOOL OnEraseBkgnd(CDC* dc);
    void OnSize(UINT type, int width, int height);

    // Draws over the background, for a picture at `origin`.
    virtual void DrawOverBackground(CDC*, POINT /*origin*/) {}

    // The background's top-left corner in the client area as it is now.
    POINT Origin() const;
    RECT PlaceOf(const Placement& placement) const { return PlaceAt(Origin(), placement); }

    // Ask the frame to show `screen`, or to select the record at `index`
    // and show it on the program screen.
    void SwitchScreen(Screen screen);
    void ShowProgramScreen(int32_t index);

    // Keeps `control` at `placement` whenever the view changes its size.
    void KeepPlaced(CWnd& control, const Placement& placement);
    // Makes one of the screens' picture buttons, showing the faces of
    // `prefix`, and keeps it placed.
    void CreatePictureButton(CPictureButton& button, UINT id, const char* prefix, const Placement& placement,
                             bool enabled);
    // Gives a picture button the name of its action (IDS_BUTTON_...), in the
    // catalog's language: screen readers read the window text, which the
    // owner-drawn face never shows.
    static void NameButton(CWnd& button, unsigned textId);

private:
    void PlaceControls();

    struct PlacedControl {
        CWnd* control;
        Placement placement;
    };

    const char* m_backgroundFile;
    CDibImage m_background;
    bool m_backgroundRead = false;
    std::vector<PlacedControl> m_placed;
};
