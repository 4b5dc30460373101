#include "copies/CdSource.h"

#include "catalog/InstallDoc.h"
#include "copies/TreeWork.h"
#include "framework/Wnd.h"
#include "resources/FillIn.h"
#include "resources/Messages.h"
#include "resources/resource.h"

CdTry ReadCdSource(const ActionContext& c, const std::string& source, FileList& files)
{
    return TryWithCd(c.owner, c.cdRoot, c.document.CatalogTitle, [&] {
        files.Clear();
        return CollectFiles(files, source) && files.Count() > 0;
    });
}

bool CdSourceReadableForDelete(const ActionContext& c, const std::string& source)
{
    FileList files;
    CdTry read = TryWithCd(c.owner, c.cdRoot, c.document.CatalogTitle, [&] { return CollectFiles(files, source); });
    if (read == CdTry::FailedWithCdIn)
        c.owner.MessageBox(FillIn(LoadOwnText(IDS_DELETE_WITHOUT_CD), {source, c.program.InstalledFolder}),
                           LoadMessage(IDS_DELETE_FROM_HARD_DISK), MB_ICONEXCLAMATION);
    return read == CdTry::Succeeded;
}

CdAnswer AskForCdLostByCopy(const ActionContext& c)
{
    return AskForMissingCd(c.owner, c.cdRoot, c.document.CatalogTitle);
}
