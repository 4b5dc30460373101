#pragma once
#include <cstdint>
#include <string>

#include "framework/Dialog.h"
#include "resources/resource.h"

// The copy dialog: the program's name, the destination folder (editable, or
// chosen in the shell's folder browser) and the space needed and free.
class CCopyDialog : public CDialog {
    DECLARE_MESSAGE_MAP()
public:
    enum { IDD = IDD_COPY };
    CCopyDialog(CWnd* parent, const std::string& programName, const std::string& destination, int32_t sizeBytes);

    std::string m_destination;
    std::string m_programName;
    std::string m_available;
    std::string m_required;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    void OnChangeDirectory();
};

// The free space of the drive a folder starts with, as the dialog shows it;
// a clear text when it cannot be read.
std::string AvailableText(const std::string& folder);
