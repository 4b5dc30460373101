#include "catalog/InstallDoc.h"

#include <windows.h>

#include <optional>

#include "catalog/CatalogFile.h"
#include "catalog/OsDetection.h"
#include "catalog/Register.h"
#include "paths/Paths.h"
#include "resources/Messages.h"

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

}  // namespace

const char* CatalogFaultText(CatalogFault fault)
{
    switch (fault) {
    case CatalogFault::Missing: return kCatalogMissingText;
    case CatalogFault::NoHeader: return kCatalogNoHeaderText;
    case CatalogFault::Short: return kCatalogShortText;
    case CatalogFault::None: break;
    }
    return "";
}

CInstallDoc::CInstallDoc(std::string cdRoot, std::unique_ptr<CCatalogRead> startedRead, CatalogFault& fault)
    : m_cdRoot(std::move(cdRoot)), m_startedRead(std::move(startedRead)), m_fault(fault)
{
    m_fault = CatalogFault::None;
}

CInstallDoc::~CInstallDoc() = default;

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
    CCatalogRead* read = m_startedRead.get();
    if (!read)
        read = &own.emplace(JoinPath(m_cdRoot, kCatalogFile));
    if (!read->Opened()) {
        m_fault = CatalogFault::Missing;
        return false;
    }
    // The views follow the read, so that a large catalog is listed while
    // the drive still reads it.
    auto arrived = [this](const std::vector<ProgramRecord>& soFar, size_t expected) {
        CRecordsArrived hint(soFar, expected);
        UpdateAllViews(nullptr, kHintRecordsArrived, &hint);
    };
    switch (read->Finish(arrived)) {
    case CatalogError::NoHeader: m_fault = CatalogFault::NoHeader; return false;
    case CatalogError::ShortFile: m_fault = CatalogFault::Short; return false;
    case CatalogError::None: break;
    }
    Catalog& catalog = read->Result();

    CatalogTitle = catalog.Header.CatalogTitle;
    CollectionFolder = catalog.Header.CollectionFolder;
    ProgramCount = catalog.Header.ProgramCount;
    Programs = std::move(catalog.Programs);
    SetTitle(CatalogTitle);
    SelectMessageLanguage(MessageLanguageOf(catalog.Header.Language));
    m_startedRead.reset();

    ClassifyOs();
    m_loaded = true;
    return true;
}

const std::string& CInstallDoc::ReadHardDiskCopy(ProgramRecord& program)
{
    if (std::optional<std::string> folder = ReadInstalledFolderNow(CatalogTitle, program.Name))
        program.InstalledFolder = std::move(*folder);
    return program.InstalledFolder;
}

void CInstallDoc::ClassifyOs()
{
    OsDescription os;
    bool detected = DetectOs(SystemOsProbe(), os);
    CurrentOs = CurrentOsFlags(detected, os);
}

bool CInstallDoc::CheckCompatibility(const std::function<bool(const CompatibilityWarning&)>& askUser)
{
    const ProgramRecord* program = SelectedProgram();
    if (!program)
        return false;
    if (program->OsSupport & CurrentOs)
        return true;
    return askUser(ChooseWarning(program->TargetSystem));
}

ProgramRecord* CInstallDoc::SelectedProgram()
{
    if (SelectedIndex < 0 || static_cast<size_t>(SelectedIndex) >= Programs.size())
        return nullptr;
    return &Programs[static_cast<size_t>(SelectedIndex)];
}
