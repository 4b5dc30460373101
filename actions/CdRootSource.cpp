#include "actions/CdRootSource.h"

#include "framework/WinApp.h"

std::string AppCdRoot()
{
    auto* source = dynamic_cast<const CdRootSource*>(AfxGetApp());
    return source ? source->GetCdRoot() : std::string();
}
