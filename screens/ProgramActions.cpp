#include "screens/ProgramActions.h"

#include "framework/File.h"

ActionStates EnabledActions(const ProgramRecord& program)
{
    ActionStates states;
    states.run = program.ProgramFile.size() >= 2;
    states.copy = program.CopyAllowed == 1;
    states.install = program.InstallFile.size() >= 2;
    states.setup = program.WebPage.size() >= 1;
    states.manual = program.ManualFile.size() >= 2;
    return states;
}

bool NamesHardDiskCopy(const std::string& installedFolder) { return installedFolder.size() > 2; }

bool LoadTextLines(const std::string& path, std::string& text)
{
    text.clear();
    CStdioFile file;
    if (!file.OpenForReading(path))
        return false;
    for (std::string line; file.ReadLine(line);)
        text += line + "\r\n";
    return true;
}
