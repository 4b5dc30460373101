#pragma once
#include <cstdint>
#include <string>

#include "framework/Dialog.h"
#include "resources/resource.h"

// The copy dialog: the program's name, the destination folder (editable, or
// chosen in the shell's folder browser) and the space needed and free. OK
// takes a destination only where a copy can go and the register can give it
// back; otherwise a box says why and the dialog stays, with the text as typed.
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
    void OnOK() override;
    void DoDataExchange(CDataExchange* dx) override;
    void OnChangeDirectory();
    // The free space follows the drive of what is typed.
    void OnDestinationChange();

private:
    std::string m_availableRoot;  // the drive the free space was read for
};

// The free space of the drive a folder starts with, as the dialog shows it;
// a clear text when it cannot be read.
std::string AvailableText(const std::string& folder);

// Why a copy cannot go to `destination`, as the box says it; empty when it
// can.
std::string RefusedDestination(const std::string& destination);
