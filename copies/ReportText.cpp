#include "copies/ReportText.h"

#include "copies/CopyPlan.h"
#include "resources/FillIn.h"
#include "resources/Messages.h"

std::string OwnText(unsigned id, const std::vector<std::string>& values) { return FillIn(LoadOwnText(id), values); }

ReportTexts ProgramTexts() { return ReportTexts{OwnText, LoadMessage, SystemErrorText}; }

std::string NamedFiles(const std::vector<std::string>& files, const std::string& folder, size_t shown)
{
    return NamedFiles(files, folder, shown, ProgramTexts());
}

std::vector<std::string> FilesWithReasons(const std::vector<FileNotDeleted>& files)
{
    return FilesWithReasons(files, ProgramTexts());
}

std::string NotPutBackText(const std::vector<SetAside>& files) { return NotPutBackText(files, ProgramTexts()); }
