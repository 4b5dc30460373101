#include "copies/ReportText.h"

#include "resources/FillIn.h"
#include "resources/Messages.h"

std::string OwnText(unsigned id, const std::vector<std::string>& values) { return FillIn(LoadOwnText(id), values); }

ReportTexts ProgramTexts() { return ReportTexts{OwnText, LoadMessage, SystemErrorText}; }

