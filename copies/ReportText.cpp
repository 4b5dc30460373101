#include "copies/ReportText.h"

#include "copies/CopyPlan.h"
#include "resources/FillIn.h"
#include "resources/Messages.h"
#include "resources/resource.h"

std::string OwnText(unsigned id, const std::vector<std::string>& values) { return FillIn(LoadOwnText(id), values); }

std::string NamedFiles(const std::vector<std::string>& files, const std::string& folder, size_t shown)
{
    std::string names = FirstNames(files, folder, shown);
    if (files.size() > shown)
        names += OwnText(IDS_MORE_FILES, {std::to_string(files.size() - shown)});
    return names;
}

std::vector<std::string> FilesWithReasons(const std::vector<FileNotDeleted>& files)
{
    std::vector<std::string> named;
    for (const FileNotDeleted& file : files)
        named.push_back(OwnText(IDS_FILE_AND_REASON, {file.path, SystemErrorText(file.error)}));
    return named;
}

std::string NotPutBackText(const std::vector<SetAside>& files)
{
    if (files.empty())
        return std::string();
    std::string kept;
    for (const SetAside& file : files)
        kept += (kept.empty() ? "" : ", ") + OwnText(IDS_KEPT_AS, {file.target, file.aside});
    return OwnText(IDS_NOT_PUT_BACK, {kept});
}
