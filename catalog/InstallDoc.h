#pragma once
#include <windows.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "catalog/CatalogFile.h"
#include "catalog/OsDetection.h"
#include "catalog/ProgramRecord.h"
#include "framework/Document.h"

// While the catalog is read, the document tells its views of each piece's
// records with this hint and a CRecordsArrived; they are the records that
// Programs holds, at the same indexes, once the read has ended.
constexpr LPARAM kHintRecordsArrived = 1;
class CRecordsArrived : public CObject {
public:
    CRecordsArrived(const std::vector<ProgramRecord>& soFar, size_t expectedCount)
        : records(soFar), expected(expectedCount)
    {
    }
    const std::vector<ProgramRecord>& records;
    size_t expected;  // the most the catalog can hold
};

// Why the catalog could not be taken; the program cannot go on without it.
enum class CatalogFault { None, Missing, NoHeader, Short };
// The message the start shows for a fault before it ends.
const char* CatalogFaultText(CatalogFault fault);

// The one document: the catalog of the CD, with each program's hard-disk
// copy from the register and the flags of the running system.
class CInstallDoc : public CDocument {
public:
    // The catalog of the CD at `cdRoot` (D: for a drive's root, D:\CDROM for
    // a folder), read through `startedRead` when the start has opened it
    // already, so that the file is read once. A catalog that is missing or
    // short is noted in `fault`, for the start to report.
    CInstallDoc(std::string cdRoot, std::unique_ptr<CCatalogRead> startedRead, CatalogFault& fault);
    ~CInstallDoc() override;

    // Reads INSTALL.DAT from the CD root; false, with the fault noted, when
    // it is missing or short.
    bool OnNewDocument() override;

    const std::string& CdRoot() const { return m_cdRoot; }

    // The program's hard-disk copy as the register names it now (another
    // program may have copied or deleted it since it was last read), kept in
    // its record; the record's folder stays when the register is there but
    // cannot be read. The one read of "is it copied, and where": the screen
    // and the delete ask it when they need to know.
    const std::string& ReadHardDiskCopy(ProgramRecord& program);

    // Sets CurrentOs from the running system.
    void ClassifyOs();
    // True when the selected program may be started: it is marked for the
    // running system, or `askUser`, given the warning for its target
    // system, answered yes.
    bool CheckCompatibility(const std::function<bool(const CompatibilityWarning&)>& askUser);

    // The record at SelectedIndex, or null when the index names none.
    ProgramRecord* SelectedProgram();
    // Makes the record at `index` the one SelectedProgram gives.
    void Select(int32_t index) { SelectedIndex = index; }

    std::string CatalogTitle;
    std::string CollectionFolder;
    int32_t ProgramCount = 0;
    std::vector<ProgramRecord> Programs;
    uint32_t CurrentOs = 0;

private:
    std::string m_cdRoot;
    std::unique_ptr<CCatalogRead> m_startedRead;  // until the records are taken
    CatalogFault& m_fault;
    int32_t SelectedIndex = 0;
    bool m_loaded = false;
};
