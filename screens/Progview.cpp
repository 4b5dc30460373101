#include "screens/Progview.h"

#include <memory>

#include "actions/CdPresence.h"
#include "actions/CommandLines.h"
#include "actions/ProgramCommands.h"
#include "catalog/InstallDoc.h"
#include "catalog/Register.h"
#include "catalog/TextFile.h"
#include "paths/Paths.h"
#include "resources/Messages.h"
#include "copies/HardDiskCopy.h"
#include "resources/resource.h"
#include "catalog/ActionStates.h"
#include "resources/DescriptionStyle.h"
#include "resources/Placements.h"
#include "screens/ScreenSwitcher.h"

IMPLEMENT_DYNCREATE(Progview, CPictureView)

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
    ON_KEYDOWN_WITHIN(OnKeyDownWithin)
END_MESSAGE_MAP()

namespace {

// While the CD is missing, the screen looks for it this often.
constexpr UINT kCdLookMs = 1000;
constexpr UINT_PTR kCdLookTimer = 1;

}  // namespace

Progview::Progview() : CPictureView(kProgramScreenPicture) {}

int Progview::OnCreate(LPCREATESTRUCTA cs)
{
    if (CPictureView::OnCreate(cs) == -1)
        return -1;
    ReadBackground();

    CreatePictureButton(m_backButton, IDC_BACK, kExitFaces, kBackButton, true);
    CreatePictureButton(m_runButton, IDC_RUN, kRunCdFaces, kRunButton, true);
    CreatePictureButton(m_copyButton, IDC_COPY, kCopyFaces, kCopyButton, true);
    m_bShowCopy = true;
    m_bShowRunCd = true;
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
    SwitchScreen(Screen::Catalog);
}

template <class Action>
void Progview::WithSelectedProgram(Action action)
{
    CInstallDoc* doc = GetDocument();
    ProgramRecord* program = doc ? doc->SelectedProgram() : nullptr;
    if (!program)
        return;
    action(ActionContext{*doc, *program, CdRoot(), *this});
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
    if (m_bShowCopy) {
        m_copyButton.LoadImages(CdRoot(), kDeleteFaces);
        m_bShowCopy = false;
    }
    m_copyButton.Invalidate(false);
    if (m_bShowRunCd) {
        m_runButton.LoadImages(CdRoot(), kRunHardDiskFaces);
        m_bShowRunCd = false;
        m_runButton.EnableWindow(true);
    }
    m_runButton.Invalidate(false);
    NameRunAndCopy();
}

void Progview::ShowCdButtons(const std::string& cdRunEntry)
{
    if (!m_bShowCopy) {
        m_copyButton.LoadImages(CdRoot(), kCopyFaces);
        m_bShowCopy = true;
        m_copyButton.Invalidate(false);
    }
    if (!m_bShowRunCd) {
        m_runButton.LoadImages(CdRoot(), kRunCdFaces);
        m_bShowRunCd = true;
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

bool Progview::OnKeyDownWithin(UINT key, LPARAM, HWND focus)
{
    if (key == VK_ESCAPE || key == VK_BACK) {
        OnBack();
        return true;
    }
    if (key == VK_TAB) {
        MoveButtonFocus(::GetKeyState(VK_SHIFT) < 0 ? -1 : 1);
        return true;
    }
    if (focus == m_descriptionEdit.GetSafeHwnd()) {
        // A read-only text has no caret worth moving: the keys scroll it.
        int scroll = key == VK_UP      ? SB_LINEUP
                     : key == VK_DOWN  ? SB_LINEDOWN
                     : key == VK_PRIOR ? SB_PAGEUP
                     : key == VK_NEXT  ? SB_PAGEDOWN
                                       : -1;
        if (scroll >= 0) {
            m_descriptionEdit.SendMessage(EM_SCROLL, static_cast<WPARAM>(scroll), 0);
            return true;
        }
    }
    if (key == VK_RETURN) {
        // Space a button handles itself; Enter presses it as a click does.
        for (CPictureButton* button : Buttons())
            if (focus == button->GetSafeHwnd() && button->IsWindowEnabled()) {
                SendMessage(WM_COMMAND, MAKEWPARAM(button->GetDlgCtrlID(), BN_CLICKED),
                            reinterpret_cast<LPARAM>(button->GetSafeHwnd()));
                return true;
            }
    }
    return false;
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

void Progview::ShowProgram(int32_t index)
{
    CInstallDoc* doc = GetDocument();
    if (!doc || index < 0 || static_cast<size_t>(index) >= doc->Programs.size() || !m_backButton.GetSafeHwnd())
        return;
    ProgramRecord& program = doc->Programs[static_cast<size_t>(index)];
    if (index != m_shownIndex) {
        m_shownIndex = index;
        ReadCopyState(*doc, program);
    }
    ShowButtons(program);
    ReadFacesAheadOfUse();
    ReadScreenshotAndDescription(*doc, program);
    ShowDescription();
}

void Progview::ReadCopyState(CInstallDoc& doc, ProgramRecord& program)
{
    bool onCd = !NamesHardDiskCopy(doc.ReadHardDiskCopy(program));
    m_bShowRunCd = onCd;
    m_bShowCopy = onCd;
}

void Progview::ShowButtons(const ProgramRecord& program)
{
    ActionStates enabled = EnabledActions(program);
    m_runButton.LoadImages(CdRoot(), m_bShowRunCd ? kRunCdFaces : kRunHardDiskFaces);
    m_runButton.EnableWindow(enabled.run);
    m_copyButton.LoadImages(CdRoot(), m_bShowCopy ? kCopyFaces : kDeleteFaces);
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
}

void Progview::ReadFacesAheadOfUse()
{
    m_backButton.ReadAhead("D");
    for (CPictureButton* button : {&m_runButton, &m_copyButton, &m_installButton, &m_setupButton, &m_manualButton})
        button->ReadAhead("DUX");
    ReadFacesAhead(CdRoot(), m_bShowRunCd ? kRunHardDiskFaces : kRunCdFaces, "UDX");
    ReadFacesAhead(CdRoot(), m_bShowCopy ? kDeleteFaces : kCopyFaces, "UDX");
}

void Progview::ReadScreenshotAndDescription(const CInstallDoc& doc, const ProgramRecord& program)
{
    const std::string cdRoot = CdRoot();
    // The box names the description as the catalog places it, below the CD
    // root (a path from no root).
    const std::string descriptionFile = CdDataFile("", doc.CollectionFolder, program.DescriptionFile);
    const std::string descriptionPath = JoinPath(cdRoot, descriptionFile);
    const std::string screenshotPath = CdDataFile(cdRoot, doc.CollectionFolder, program.ScreenshotFile);
    bool descriptionRead = true;
    unsigned long descriptionError = ERROR_SUCCESS;
    auto readFiles = [&] {
        bool screenshotRead = m_screenshot.Load(screenshotPath) || program.ScreenshotFile.empty();
        InvalidateRect(PlaceOf(kScreenshot), false);
        descriptionRead = ReadDescription(descriptionPath, descriptionError);
        return screenshotRead && descriptionRead;
    };
    CdTry shown = TryWithCd(*this, cdRoot, doc.CatalogTitle, readFiles);
    if (shown == CdTry::FailedWithCdIn && !descriptionRead)
        MessageBox(descriptionFile + "\n\n" + SystemErrorText(descriptionError) + ".",
                   LoadOwnText(IDS_DESCRIPTION_UNREADABLE_CAPTION), MB_ICONEXCLAMATION);
    if (!descriptionRead)
        m_description.clear();
    WaitForCd(shown == CdTry::Cancelled, program);
}

bool Progview::ReadDescription(const std::string& path, unsigned long& error)
{
    // The description shown last is kept, as the screenshot is; one that
    // could not be read is tried again.
    if (path == m_descriptionPath)
        return true;
    m_descriptionPath.clear();
    if (!LoadTextLines(path, m_description, &error))
        return false;
    m_descriptionPath = path;
    return true;
}

void Progview::ShowDescription()
{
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
    if (!doc || FindCdAbsence(CdRoot(), doc->CatalogTitle) != CdAbsence::None)
        return 0;
    // The CD is back: the screen shows what it could not.
    KillTimer(kCdLookTimer);
    m_cdMissing = false;
    RereadMissingFaces();
    ShowProgram(m_shownIndex);
    for (CPictureButton* button : Buttons())
        button->Invalidate(false);
    return 0;
}

void Progview::OnHelpContents()
{
    CInstallDoc* doc = GetDocument();
    ShowHelpContents(*this, CdRoot(), doc ? doc->CatalogTitle : std::string());
}
