#include "screens/Progview.h"

#include "actions/CurrentDirectory.h"
#include "app/InstallApp.h"
#include "app/MainFrame.h"
#include "app/resource.h"
#include "catalog/InstallDoc.h"
#include "catalog/Register.h"
#include "imaging/ColorEdit.h"
#include "imaging/PictureButton.h"
#include "screens/ProgramActions.h"
#include "screens/ScreenLayout.h"

IMPLEMENT_DYNCREATE(Progview, CView)

BEGIN_MESSAGE_MAP(Progview, CView)
    ON_WM_CREATE()
    ON_WM_ERASEBKGND()
    ON_COMMAND(IDC_BACK, OnBack)
END_MESSAGE_MAP()

namespace {

constexpr Placement kBackButton = {60, 333, 80, 80};
constexpr Placement kRunButton = {393, 33, 200, 43};
constexpr Placement kCopyButton = {393, 76, 200, 43};
constexpr Placement kInstallButton = {393, 119, 200, 43};
constexpr Placement kSetupButton = {393, 162, 200, 43};
constexpr Placement kManualButton = {393, 205, 200, 43};
constexpr Placement kDescription = {165, 275, 421, 122};
constexpr Placement kScreenshot = {44, 35, 340, 215};

constexpr DWORD kDescriptionStyle =
    WS_CHILD | WS_VISIBLE | WS_BORDER | WS_VSCROLL | WS_TABSTOP | ES_MULTILINE | ES_READONLY;

}  // namespace

Progview::~Progview()
{
    delete m_backButton;
    delete m_runButton;
    delete m_copyButton;
    delete m_installButton;
    delete m_setupButton;
    delete m_manualButton;
    delete m_descriptionEdit;
}

CInstallDoc* Progview::GetDocument() const { return dynamic_cast<CInstallDoc*>(m_pDocument); }

POINT Progview::Origin() const { return BackgroundOrigin(*this, m_background); }

void Progview::ChangeToCdRoot()
{
    if (CInstallApp* app = GetInstallApp())
        ::ChangeToCdRoot(app->CdRoot);
}

int Progview::OnCreate(LPCREATESTRUCTA cs)
{
    if (CView::OnCreate(cs) == -1)
        return -1;
    ChangeToCdRoot();  // the picture paths are relative
    m_background.Load("images\\screen2.bmp");
    POINT origin = Origin();

    m_backButton = CreatePictureButton(this, IDC_BACK, "exi", PlaceAt(origin, kBackButton), true);
    m_runButton = CreatePictureButton(this, IDC_RUN, "rcd", PlaceAt(origin, kRunButton), true);
    m_copyButton = CreatePictureButton(this, IDC_COPY, "cop", PlaceAt(origin, kCopyButton), true);
    m_bShowCopy = 1;
    m_bShowRunCd = 1;
    m_installButton = CreatePictureButton(this, IDC_INSTALL, "int", PlaceAt(origin, kInstallButton), true);
    m_setupButton = CreatePictureButton(this, IDC_SETUP, "set", PlaceAt(origin, kSetupButton), true);
    m_manualButton = CreatePictureButton(this, IDC_MANUAL, "man", PlaceAt(origin, kManualButton), true);

    m_descriptionEdit = new CColorEdit;
    auto* black = new CBrush;
    black->CreateSolidBrush(RGB(0, 0, 0));
    m_descriptionEdit->SetBrush(black);
    m_descriptionEdit->Create(kDescriptionStyle, PlaceAt(origin, kDescription), this, IDC_DESCRIPTION);
    return 0;
}

BOOL Progview::OnEraseBkgnd(CDC* dc)
{
    EraseToBlack(dc);
    return TRUE;
}

void Progview::OnDraw(CDC* dc)
{
    POINT origin = Origin();
    PaintBackground(dc, m_background, origin);
    RECT screenshotSource = {0, 0, m_screenshot.GetWidth(), m_screenshot.GetHeight()};
    m_screenshot.Paint(dc, screenshotSource, PlaceAt(origin, kScreenshot));

    if (m_backButton) {
        m_backButton->MoveWindow(PlaceAt(origin, kBackButton));
        m_runButton->MoveWindow(PlaceAt(origin, kRunButton));
        m_copyButton->MoveWindow(PlaceAt(origin, kCopyButton));
        m_setupButton->MoveWindow(PlaceAt(origin, kSetupButton));
        m_installButton->MoveWindow(PlaceAt(origin, kInstallButton));
        m_manualButton->MoveWindow(PlaceAt(origin, kManualButton));
        m_descriptionEdit->MoveWindow(PlaceAt(origin, kDescription));
    }
}

void Progview::OnBack()
{
    if (auto* frame = dynamic_cast<CMainFrame*>(GetParentFrame()))
        frame->SwitchScreen(0);
}

void Progview::OnActivateView(bool activate, CView* activated, CView* deactivated)
{
    ChangeToCdRoot();
    // The frame coming back to the front names this view twice: nothing to show anew.
    if (!activate || activated != this || deactivated == this)
        return;
    ShowSelectedProgram();
}

void Progview::ShowSelectedProgram()
{
    CInstallDoc* doc = GetDocument();
    ProgramRecord* program = doc ? doc->SelectedProgram() : nullptr;
    if (!program || !m_backButton)
        return;

    if (doc->SelectedIndex != m_shownIndex) {
        m_shownIndex = doc->SelectedIndex;
        program->InstalledFolder = ReadInstalledFolder(doc->CatalogTitle, program->Name);
        int onCd = NamesHardDiskCopy(program->InstalledFolder) ? 0 : 1;
        m_bShowRunCd = onCd;
        m_bShowCopy = onCd;
    }

    ActionStates enabled = EnabledActions(*program);
    m_runButton->LoadImages(m_bShowRunCd ? "rcd" : "rhd");
    m_runButton->EnableWindow(enabled.run);
    m_copyButton->LoadImages(m_bShowCopy ? "cop" : "del");
    m_copyButton->EnableWindow(enabled.copy);
    m_installButton->EnableWindow(enabled.install);
    m_manualButton->EnableWindow(enabled.manual);
    m_setupButton->EnableWindow(enabled.setup);
    // New faces on a button that keeps its state still need drawing.
    m_runButton->Invalidate(false);
    m_copyButton->Invalidate(false);

    POINT origin = Origin();
    std::string data = doc->CollectionFolder + "\\DATA\\";
    m_screenshot.Load(data + program->ScreenshotFile);
    InvalidateRect(PlaceAt(origin, kScreenshot), false);

    ChangeToCdRoot();
    std::string descriptionPath = data + program->DescriptionFile;
    if (!LoadTextLines(descriptionPath, m_loadedText)) {
        MessageBox(descriptionPath, "Error Loading Diz", MB_ICONEXCLAMATION);
        m_loadedText.clear();
    }
    m_descriptionEdit->SetWindowText(m_loadedText);
    InvalidateRect(PlaceAt(origin, kDescription), true);
}
