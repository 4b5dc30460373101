#include "actions/CdPresence.h"

#include <windows.h>

#include <optional>

#include "actions/CommandLines.h"
#include "catalog/CatalogReader.h"
#include "framework/Handle.h"
#include "framework/Wnd.h"
#include "paths/Paths.h"
#include "resources/FillIn.h"
#include "resources/Messages.h"
#include "resources/resource.h"

namespace {

// Enough for any catalog's first line as the catalog screen shows it; a
// longer one is compared on what fits.
constexpr DWORD kTitleBytes = 4096;

// The errors by which a drive says it holds no disc it can read.
bool MeansNoDisc(DWORD error)
{
    switch (error) {
    case ERROR_NOT_READY:
    case ERROR_NO_MEDIA_IN_DRIVE:
    case ERROR_WRONG_DISK:
    case ERROR_MEDIA_CHANGED:
    case ERROR_UNRECOGNIZED_MEDIA:
    case ERROR_DEVICE_NOT_CONNECTED:
    case ERROR_NOT_DOS_DISK:
    case ERROR_SECTOR_NOT_FOUND:
    case ERROR_CRC:
    case ERROR_READ_FAULT:
    case ERROR_GEN_FAILURE:
        return true;
    default:
        return false;
    }
}

// The drive part of the CD root: "D:" for D: or D:\SHARE, the share of a
// UNC root.
std::string DriveOf(const std::string& cdRoot)
{
    if (cdRoot.size() >= 2 && cdRoot[1] == ':')
        return cdRoot.substr(0, 2);
    return cdRoot;
}

}  // namespace

CdAbsence FindCdAbsence(const std::string& cdRoot, const std::string& catalogTitle)
{
    std::string catalog = JoinPath(cdRoot, kCatalogFile);
    CHandle file(::CreateFileA(catalog.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                               OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file.Valid())
        return MeansNoDisc(::GetLastError()) ? CdAbsence::NotReady : CdAbsence::RootGone;
    std::string start(kTitleBytes, '\0');
    DWORD read = 0;
    BOOL done = ::ReadFile(file.Get(), &start[0], kTitleBytes, &read, nullptr);
    DWORD error = ::GetLastError();
    if (!done)
        return MeansNoDisc(error) ? CdAbsence::NotReady : CdAbsence::RootGone;
    start.resize(read);
    std::optional<std::string> title = CatalogTitleFromStart(start);
    if (!title)
        return CdAbsence::OtherDisc;
    bool whole = HoldsFirstLine(start) || read < kTitleBytes;
    bool same = whole ? *title == catalogTitle : catalogTitle.compare(0, title->size(), *title) == 0;
    return same ? CdAbsence::None : CdAbsence::OtherDisc;
}

std::string MissingCdText(CdAbsence absence, const std::string& cdRoot, const std::string& catalogTitle)
{
    UINT why = absence == CdAbsence::NotReady    ? IDS_CD_NOT_READY
               : absence == CdAbsence::OtherDisc ? IDS_CD_OTHER_DISC
                                                 : IDS_CD_ROOT_GONE;
    return FillIn(LoadOwnText(why), {DriveOf(cdRoot), catalogTitle, cdRoot}) + LoadOwnText(IDS_CD_PUT_BACK);
}

CdAnswer AskForMissingCd(CWnd& owner, const std::string& cdRoot, const std::string& catalogTitle)
{
    CdAbsence absence = FindCdAbsence(cdRoot, catalogTitle);
    if (absence == CdAbsence::None)
        return CdAnswer::WasThere;
    for (;;) {
        int answer = owner.MessageBox(MissingCdText(absence, cdRoot, catalogTitle),
                                      LoadOwnText(IDS_CD_MISSING_CAPTION), MB_RETRYCANCEL | MB_ICONEXCLAMATION);
        if (answer != IDRETRY)
            return CdAnswer::Cancelled;
        absence = FindCdAbsence(cdRoot, catalogTitle);
        if (absence == CdAbsence::None)
            return CdAnswer::BackAgain;
    }
}
