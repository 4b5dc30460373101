#include "screens/Progview.h"

#include <memory>

#include "actions/CdPresence.h"
#include "actions/CdRootSource.h"
#include "actions/CommandLines.h"
#include "actions/FolderSteps.h"
#include "actions/ProgramCommands.h"
#include "catalog/InstallDoc.h"
#include "catalog/Register.h"
#include "catalog/TextFile.h"
#include "resources/Messages.h"
#include "copies/HardDiskCopy.h"
#include "resources/resource.h"
#include "catalog/ActionStates.h"
#include "resources/DescriptionStyle.h"
#include "resources/Placements.h"
#include "screens/ScreenSwitcher.h"

IMPLEMENT_DYNCREATE(Progview, CView)

BEGIN_MESSAGE_MAP(Progview, CPictureView)
    ON_WM_CREATE()
    ON_WM_LBUTTONDOWN()
    ON_COMMAND(IDC_BACK, OnBack)
    ON_COMMAND(IDC_RUN, OnRunCd)
    ON_COMMAND(IDC_SETUP, OnSetup)
    ON_COMMAND(IDC_INSTALL, OnInstall)
    ON_COMMAND(IDC_MANUAL, OnManual)
    ON_COMMAND(IDC_COPY, OnCopy)
    ON_COMMAND(ID_HELP_CONTENTS, OnHelpContents)
    ON_MESSAGE(WM_TIMER, OnTimer)
END_MESSAGE_MAP()

namespace {

// While the CD is missing, the screen looks for it this often.
constexpr UINT kCdLookMs = 1000;
constexpr UINT_PTR kCdLookTimer = 1;

}  // namespace

Progview::Progview() : CPictureView(kProgramScreenPicture) {}

void Progview::ChangeToCdRoot() { ::ChangeToCdRoot(AppCdRoot()); }

int Progview::OnCreate(LPCREATESTRUCTA cs)
{
    ChangeToCdRoot();  // the picture paths are relative
    if (CPictureView::OnCreate(cs) == -1)
        return -1;
    ReadBackground();

    CreatePictureButton(m_backButton, IDC_BACK, kExitFaces, kBackButton, true);
    CreatePictureButton(m_runButton, IDC_RUN, kRunCdFaces, kRunButton, true);
    CreatePictureButton(m_copyButton, IDC_COPY, kCopyFaces, kCopyButton, true);
    m_bShowCopy = 1;
    m_bShowRunCd = 1;
    CreatePictureButton(m_installButton, IDC_INSTALL, kInstallProgramFaces, kInstallButton, true);
    CreatePictureButton(m_setupButton, IDC_SETUP, kSetupFaces, kSetupButton, true);
    CreatePictureButton(m_manualButton, IDC_MANUAL, kManualFaces, kManualButton, true);

    auto black = std::make_unique<CBrush>();
    black->CreateSolidBrush(RGB(0, 0, 0));
    m_descriptionEdit.SetBrush(std::move(black));
    m_descriptionEdit.Create(kDescriptionStyle, PlaceOf(kDescription), this, IDC_DESCRIPTION);
    KeepPlaced(m_descriptionEdit, kDescription);
    // The buttons show no focus until a key moves it (MoveButtonFocus), so
    // a mouse user sees the faces alone.
    for (CPictureButton* button : Buttons())
        button->HideFocusUntilKey();
    return 0;
}

void Progview::DrawOverBackground(CDC* dc, POINT origin)
{
    RECT screenshotSource = {0, 0, m_screenshot.GetWidth(), m_screenshot.GetHeight()};
    m_screenshot.Paint(dc, screenshotSource, PlaceAt(origin, kScreenshot));
}

void Progview::OnBack()
{
    SwitchScreen(kCatalogScreen);
}

template <class Action>
void Progview::WithSelectedProgram(Action action)
{
    CInstallDoc* doc = GetDocument();
    ProgramRecord* program = doc ? doc->SelectedProgram() : nullptr;
    if (!program)
        return;
    action(ActionContext{*doc, *program, AppCdRoot(), *this});
}

void Progview::OnRunCd()
{
    WithSelectedProgram([](const ActionContext& c) { RunProgram(c); });
}

void Progview::OnSetup()
{
    WithSelectedProgram([](const ActionContext& c) { OpenWebPage(c); });
}

void Progview::OnInstall()
{
    WithSelectedProgram([](const ActionContext& c) { RunInstallProgram(c); });
}

void Progview::OnManual()
{
    WithSelectedProgram([this](const ActionContext& c) { ShowManual(c, m_loadedText); });
}

// Copy, or on a program with a copy, delete; the buttons turn when the
// register changed.
void Progview::OnCopy()
{
    WithSelectedProgram([this](const ActionContext& c) {
        ::ChangeToCdRoot(c.cdRoot);
        if (!NamesHardDiskCopy(c.program.InstalledFolder)) {
            if (CopyToHardDisk(c, m_fileList))
                ShowHardDiskButtons();
        } else if (DeleteCopy(c, m_fileList)) {
            ShowCdButtons(c.program.CdRunEntry);
        }
    });
}

void Progview::ShowHardDiskButtons()
{
    if (m_bShowCopy == 1) {
        m_copyButton.LoadImages(kDeleteFaces);
        m_bShowCopy = 0;
    }
    m_copyButton.Invalidate(false);
    if (m_bShowRunCd == 1) {
        m_runButton.LoadImages(kRunHardDiskFaces);
        m_bShowRunCd = 0;
        m_runButton.EnableWindow(true);
    }
    m_runButton.Invalidate(false);
    NameRunAndCopy();
}

void Progview::ShowCdButtons(const std::string& cdRunEntry)
{
    if (m_bShowCopy == 0) {
        m_copyButton.LoadImages(kCopyFaces);
        m_bShowCopy = 1;
        m_copyButton.Invalidate(false);
    }
    if (m_bShowRunCd == 0) {
        m_runButton.LoadImages(kRunCdFaces);
        m_bShowRunCd = 1;
        m_runButton.EnableWindow(RunOfferedAfterDelete(cdRunEntry));
        m_runButton.Invalidate(false);
    }
    NameRunAndCopy();
}

void Progview::NameRunAndCopy()
{
    NameButton(m_runButton, m_bShowRunCd ? IDS_BUTTON_RUN_CD : IDS_BUTTON_RUN_HARD_DISK);
    NameButton(m_copyButton, m_bShowCopy ? IDS_BUTTON_COPY : IDS_BUTTON_DELETE);
}

void Progview::OnLButtonDown(UINT, POINT)
{
    // A click on the picture takes the focus off the buttons and the
    // description: Tab then starts at the first button.
    SetFocus();
}

bool Progview::PreTranslateMessage(MSG* msg)
{
    if (msg->message == WM_KEYDOWN && (msg->wParam == VK_ESCAPE || msg->wParam == VK_BACK)) {
        OnBack();
        return true;
    }
    if (msg->message == WM_KEYDOWN && msg->wParam == VK_TAB) {
        MoveButtonFocus(::GetKeyState(VK_SHIFT) < 0 ? -1 : 1);
        return true;
    }
    if (msg->message == WM_KEYDOWN && msg->hwnd == m_descriptionEdit.GetSafeHwnd()) {
        // A read-only text has no caret worth moving: the keys scroll it.
        int scroll = msg->wParam == VK_UP      ? SB_LINEUP
                     : msg->wParam == VK_DOWN  ? SB_LINEDOWN
                     : msg->wParam == VK_PRIOR ? SB_PAGEUP
                     : msg->wParam == VK_NEXT  ? SB_PAGEDOWN
                                               : -1;
        if (scroll >= 0) {
            m_descriptionEdit.SendMessage(EM_SCROLL, static_cast<WPARAM>(scroll), 0);
            return true;
        }
    }
    if (msg->message == WM_KEYDOWN && msg->wParam == VK_RETURN) {
        // Space a button handles itself; Enter presses it as a click does.
        for (CPictureButton* button : Buttons())
            if (msg->hwnd == button->GetSafeHwnd() && button->IsWindowEnabled()) {
                SendMessage(WM_COMMAND, MAKEWPARAM(button->GetDlgCtrlID(), BN_CLICKED),
                            reinterpret_cast<LPARAM>(button->GetSafeHwnd()));
                return true;
            }
    }
    return CPictureView::PreTranslateMessage(msg);
}

std::array<CPictureButton*, 6> Progview::Buttons()
{
    return {&m_runButton, &m_copyButton, &m_installButton, &m_setupButton, &m_manualButton, &m_backButton};
}

std::array<CWnd*, 7> Progview::TabOrder()
{
    return {&m_runButton,    &m_copyButton,      &m_installButton, &m_setupButton,
            &m_manualButton, &m_descriptionEdit, &m_backButton};
}

void Progview::MoveButtonFocus(int step)
{
    // The keyboard is in use: from now on the focused button shows it.
    for (CPictureButton* button : Buttons())
        button->ShowFocus();
    std::array<CWnd*, 7> order = TabOrder();
    const int count = static_cast<int>(order.size());
    HWND focus = ::GetFocus();
    int at = -1;
    for (int i = 0; i < count; ++i)
        if (order[static_cast<size_t>(i)]->GetSafeHwnd() == focus)
            at = i;
    // From outside them, Tab starts at the first and Shift+Tab at the last.
    if (at < 0)
        at = step > 0 ? -1 : count;
    for (int tried = 0; tried < count; ++tried) {
        at = (at + step + count) % count;
        CWnd* stop = order[static_cast<size_t>(at)];
        if (stop->IsWindowEnabled()) {
            stop->SetFocus();
            // A button that had the focus already draws its new look.
            if (stop != &m_descriptionEdit)
                stop->Invalidate(false);
            return;
        }
    }
}

void Progview::OnActivateView(bool activate, CView* activated, CView* deactivated)
{
    ChangeToCdRoot();
    CPictureView::OnActivateView(activate, activated, deactivated);
    // The frame coming back to the front names this view twice: nothing to show anew.
    if (!activate || activated != this || deactivated == this)
        return;
    ShowSelectedProgram();
}

void Progview::ShowSelectedProgram()
{
    CInstallDoc* doc = GetDocument();
    ProgramRecord* program = doc ? doc->SelectedProgram() : nullptr;
    if (!program || !m_backButton.GetSafeHwnd())
        return;

    if (doc->SelectedIndex != m_shownIndex) {
        m_shownIndex = doc->SelectedIndex;
        program->InstalledFolder = ReadInstalledFolder(doc->CatalogTitle, program->Name);
        int onCd = NamesHardDiskCopy(program->InstalledFolder) ? 0 : 1;
        m_bShowRunCd = onCd;
        m_bShowCopy = onCd;
    }

    ActionStates enabled = EnabledActions(*program);
    m_runButton.LoadImages(m_bShowRunCd ? kRunCdFaces : kRunHardDiskFaces);
    m_runButton.EnableWindow(enabled.run);
    m_copyButton.LoadImages(m_bShowCopy ? kCopyFaces : kDeleteFaces);
    m_copyButton.EnableWindow(enabled.copy);
    m_installButton.EnableWindow(enabled.install);
    m_manualButton.EnableWindow(enabled.manual);
    m_setupButton.EnableWindow(enabled.setup);
    // New faces on a button that keeps its state still need drawing.
    m_runButton.Invalidate(false);
    m_copyButton.Invalidate(false);
    // Named here, not at creation: by now the catalog has chosen the language.
    NameRunAndCopy();
    NameButton(m_installButton, IDS_BUTTON_INSTALL);
    NameButton(m_setupButton, IDS_BUTTON_WEB_PAGE);
    NameButton(m_manualButton, IDS_BUTTON_MANUAL);
    NameButton(m_backButton, IDS_BUTTON_BACK);

    // The faces a press, another program, a copy or a delete may show,
    // read once the screen is painted and the program waits for input.
    m_backButton.ReadAhead("D");
    for (CPictureButton* button : {&m_runButton, &m_copyButton, &m_installButton, &m_setupButton, &m_manualButton})
        button->ReadAhead("DUX");
    ReadFacesAhead(m_bShowRunCd ? kRunHardDiskFaces : kRunCdFaces, "UDX");
    ReadFacesAhead(m_bShowCopy ? kDeleteFaces : kCopyFaces, "UDX");

    // The screenshot and the description come from the CD: when it is
    // missing, the screen asks for it, and without it offers nothing that
    // would read it.
    std::string screenshotPath = DataFilePath(doc->CollectionFolder, program->ScreenshotFile);
    std::string descriptionPath = DataFilePath(doc->CollectionFolder, program->DescriptionFile);
    bool descriptionRead = true;
    unsigned long descriptionError = ERROR_SUCCESS;
    auto readFiles = [&] {
        ChangeToCdRoot();
        bool screenshotRead = m_screenshot.Load(screenshotPath) || program->ScreenshotFile.empty();
        InvalidateRect(PlaceOf(kScreenshot), false);
        ChangeToCdRoot();
        // The description shown last is kept, as the screenshot is; one that
        // could not be read is tried again.
        descriptionRead = true;
        if (descriptionPath != m_descriptionPath) {
            m_descriptionPath.clear();
            descriptionRead = LoadTextLines(descriptionPath, m_description, &descriptionError);
            if (descriptionRead)
                m_descriptionPath = descriptionPath;
        }
        return screenshotRead && descriptionRead;
    };
    CdTry shown = TryWithCd(*this, AppCdRoot(), doc->CatalogTitle, readFiles);
    if (shown == CdTry::FailedWithCdIn && !descriptionRead)
        MessageBox(descriptionPath + "\n\n" + SystemErrorText(descriptionError) + ".",
                   LoadOwnText(IDS_DESCRIPTION_UNREADABLE_CAPTION), MB_ICONEXCLAMATION);
    if (!descriptionRead)
        m_description.clear();
    WaitForCd(shown == CdTry::Cancelled, *program);

    // A visible edit with a scroll bar redraws that bar as it takes a new
    // text, several times over and slowly: the text goes in out of sight,
    // and the box is drawn once with the rest of the screen.
    bool outOfSight = m_descriptionEdit.IsWindowVisible() && ::GetFocus() != m_descriptionEdit.GetSafeHwnd();
    if (outOfSight)
        m_descriptionEdit.ShowWindow(SW_HIDE);
    m_descriptionEdit.SetWindowText(m_description);
    if (outOfSight)
        m_descriptionEdit.ShowWindow(SW_SHOWNA);
    InvalidateRect(PlaceOf(kDescription), true);
}

void Progview::WaitForCd(bool missing, const ProgramRecord& program)
{
    m_cdMissing = missing;
    if (!missing) {
        KillTimer(kCdLookTimer);
        return;
    }
    // What would read the CD is not offered; a copy on the hard disk runs.
    if (m_bShowRunCd)
        m_runButton.EnableWindow(false);
    m_copyButton.EnableWindow(false);
    m_installButton.EnableWindow(false);
    m_manualButton.EnableWindow(false);
    if (IsCdPage(program.WebPage))
        m_setupButton.EnableWindow(false);
    SetTimer(kCdLookTimer, kCdLookMs);
}

LRESULT Progview::OnTimer(WPARAM id, LPARAM)
{
    if (id != kCdLookTimer || !m_cdMissing)
        return 0;
    // Hidden, the screen looks again when it is shown; under a box (the
    // frame disabled), once the box is answered.
    CWnd* frame = GetParent();
    if (!IsWindowVisible() || (frame && !frame->IsWindowEnabled()))
        return 0;
    CInstallDoc* doc = GetDocument();
    if (!doc || FindCdAbsence(AppCdRoot(), doc->CatalogTitle) != CdAbsence::None)
        return 0;
    // The CD is back: the screen shows what it could not.
    KillTimer(kCdLookTimer);
    m_cdMissing = false;
    RereadMissingFaces();
    ShowSelectedProgram();
    for (CPictureButton* button : Buttons())
        button->Invalidate(false);
    return 0;
}

void Progview::OnHelpContents()
{
    CInstallDoc* doc = GetDocument();
    ShowHelpContents(*this, AppCdRoot(), doc ? doc->CatalogTitle : std::string());
}
