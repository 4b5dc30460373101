#include "framework/SystemVersion.h"

GetVersionExFunction LookUpGetVersionEx()
{
    HMODULE kernel = ::GetModuleHandleA("KERNEL32.DLL");
    return kernel ? reinterpret_cast<GetVersionExFunction>(
                        reinterpret_cast<void*>(::GetProcAddress(kernel, "GetVersionExA")))
                  : nullptr;
}
