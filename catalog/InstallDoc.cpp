#include "catalog/InstallDoc.h"

#include <windows.h>

#include <optional>

#include "catalog/CatalogFile.h"
#include "catalog/OsDetection.h"
#include "catalog/Register.h"
#include "framework/MessageBox.h"
#include "framework/WinApp.h"
#include "resources/Messages.h"

IMPLEMENT_DYNCREATE(CInstallDoc, CObject)

namespace {

// The language the catalog asks for. Without one, or with one the program
// does not know, everything reads as it always has.
MessageLanguage MessageLanguageOf(CatalogLanguage language)
{
    switch (language) {
    case CatalogLanguage::English: return MessageLanguage::English;
    case CatalogLanguage::French: return MessageLanguage::French;
    case CatalogLanguage::Spanish: return MessageLanguage::Spanish;
    case CatalogLanguage::None: break;
    }
    return MessageLanguage::Unnamed;
}

[[noreturn]] void FatalCatalogError(const char* text)
{
    ShowMessageBox(nullptr, text, std::string(), MB_OK | MB_ICONERROR);
    ::ExitProcess(3);
}

}  // namespace

bool CInstallDoc::OnNewDocument()
{
    if (!CDocument::OnNewDocument())
        return false;
    // A second New keeps the catalog it read: the CD has not changed, and
    // the screens hold list positions and indexes into these records.
    if (m_loaded)
        return true;

    // The start's read of the catalog when it made one, so the file is read once.
    std::optional<CCatalogRead> own;
    auto* source = dynamic_cast<CatalogReadSource*>(AfxGetApp());
    CCatalogRead* read = source ? source->StartedCatalogRead() : nullptr;
    if (!read)
        read = &own.emplace(kCatalogFile);
    if (!read->Opened())
        FatalCatalogError(kCatalogMissingText);
    // The views follow the read, so that a large catalog is listed while
    // the drive still reads it.
    auto arrived = [this](const std::vector<ProgramRecord>& soFar, size_t expected) {
        CRecordsArrived hint(soFar, expected);
        UpdateAllViews(nullptr, kHintRecordsArrived, &hint);
    };
    switch (read->Finish(arrived)) {
    case CatalogError::NoHeader: FatalCatalogError(kCatalogNoHeaderText);
    case CatalogError::ShortFile: FatalCatalogError(kCatalogShortText);
    case CatalogError::None: break;
    }
    Catalog& catalog = read->Result();

    CatalogTitle = catalog.Header.CatalogTitle;
    CollectionFolder = catalog.Header.CollectionFolder;
    ProgramCount = catalog.Header.ProgramCount;
    Programs = std::move(catalog.Programs);
    SetTitle(CatalogTitle);
    SelectMessageLanguage(MessageLanguageOf(catalog.Header.Language));

    ReadInstalledFolders();
    ClassifyOs();
    m_loaded = true;
    return true;
}

void CInstallDoc::ReadInstalledFolders()
{
    if (Programs.empty())
        return;
    RegisterSection section(CatalogTitle);
    for (ProgramRecord& program : Programs)
        program.InstalledFolder = section.ReadInstalledFolder(program.Name);
}

void CInstallDoc::ClassifyOs()
{
    OsDescription os;
    bool detected = DetectOs(SystemOsProbe(), os);
    CurrentOs = CurrentOsFlags(detected, os);
}

bool CInstallDoc::CheckCompatibility(HWND owner)
{
    const ProgramRecord* program = SelectedProgram();
    if (!program)
        return false;
    if (program->OsSupport & CurrentOs)
        return true;
    CompatibilityWarning warning = ChooseWarning(program->TargetSystem);
    // Owned, so that the main window is disabled under it: a second Run,
    // or a close that would destroy the screen this returns into, waits.
    return ShowMessageBox(owner, LoadMessage(warning.Text), LoadMessage(warning.Caption), MB_OKCANCEL) == IDOK;
}

ProgramRecord* CInstallDoc::SelectedProgram()
{
    if (SelectedIndex < 0 || static_cast<size_t>(SelectedIndex) >= Programs.size())
        return nullptr;
    return &Programs[static_cast<size_t>(SelectedIndex)];
}
