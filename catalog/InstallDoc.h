#pragma once
#include <windows.h>

#include <cstdint>
#include <string>
#include <vector>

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

// The one document: the catalog of the CD, with each program's hard-disk
// copy from the register and the flags of the running system.
class CInstallDoc : public CDocument {
    DECLARE_DYNCREATE(CInstallDoc)
public:
    // Reads INSTALL.DAT from the working directory, through the read the
    // application started when there is one. A catalog that is missing or
    // short ends the process (exit code 3) after its message.
    bool OnNewDocument() override;

    // Fills every record's InstalledFolder from the register.
    void ReadInstalledFolders();
    // Sets CurrentOs from the running system.
    void ClassifyOs();
    // True when the selected program may be started: it is marked for the
    // running system, or the user accepted the warning. The warning is
    // owned by `owner`'s window, which takes no input while it is up.
    bool CheckCompatibility(HWND owner);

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
    int32_t SelectedIndex = 0;
    bool m_loaded = false;
};
