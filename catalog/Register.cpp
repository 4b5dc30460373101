#include "catalog/Register.h"

#include <windows.h>

#include <cwctype>
#include <vector>

#include "catalog/ProfileKeys.h"

namespace {

// The largest section read whole; a larger one is read key by key.
constexpr DWORD kMostSectionBytes = 16u << 20;

bool IsWideBlank(wchar_t c) { return c <= L' ' || ::iswspace(c); }

// The wide case conversions of user32, looked up at run time: Windows 98
// has them only as stubs that fail. Null when there are none.
using CaseBuffer = DWORD(WINAPI*)(LPWSTR, DWORD);
CaseBuffer WideCaseFunction(const char* name)
{
    HMODULE user = ::GetModuleHandleA("USER32.DLL");
    return user ? reinterpret_cast<CaseBuffer>(reinterpret_cast<void*>(::GetProcAddress(user, name))) : nullptr;
}

// A key that is not plain ASCII can still match an ASCII name under the
// profile's case rules, through a letter whose other case is ASCII (the
// dotless i, the long s, the Kelvin sign): what it becomes in either case,
// blanks cut off, when that is all ASCII. False when the system could not
// tell.
bool AddCaseFormsOf(const std::string& key, std::unordered_set<uint64_t>& hashes)
{
    int length = ::MultiByteToWideChar(CP_ACP, 0, key.data(), static_cast<int>(key.size()), nullptr, 0);
    if (length <= 0)
        return true;
    std::wstring wide(static_cast<size_t>(length), L'\0');
    ::MultiByteToWideChar(CP_ACP, 0, key.data(), static_cast<int>(key.size()), &wide[0], length);
    for (bool upper : {true, false}) {
        std::wstring cased = wide;
        CaseBuffer convert = WideCaseFunction(upper ? "CharUpperBuffW" : "CharLowerBuffW");
        if (!convert || convert(&cased[0], static_cast<DWORD>(cased.size())) != cased.size())
            return false;
        size_t first = 0, last = cased.size();
        while (first < last && IsWideBlank(cased[first]))
            ++first;
        while (last > first && IsWideBlank(cased[last - 1]))
            --last;
        std::string ascii;
        bool plain = true;
        for (size_t i = first; i < last && plain; ++i) {
            plain = cased[i] < 128;
            ascii += static_cast<char>(cased[i]);
        }
        if (plain)
            if (std::optional<uint64_t> hash = AsciiKeyHash(ascii))
                hashes.insert(*hash);
    }
    return true;
}

}  // namespace

std::string ReadInstalledFolder(const std::string& catalogTitle, const std::string& programName)
{
    char value[kRegisterValueChars + 1] = {};
    ::GetPrivateProfileStringA(catalogTitle.c_str(), programName.c_str(), "", value, sizeof value, kRegisterFile);
    return value;
}

RegisterSection::RegisterSection(std::string catalogTitle) : m_catalogTitle(std::move(catalogTitle))
{
    std::vector<char> block(32 * 1024);
    DWORD length = 0;
    for (;;) {
        length = ::GetPrivateProfileSectionA(m_catalogTitle.c_str(), block.data(), static_cast<DWORD>(block.size()),
                                             kRegisterFile);
        if (length + 2 < block.size())
            break;  // it all fitted
        if (block.size() >= kMostSectionBytes) {
            m_askForEveryName = true;
            return;
        }
        block.resize(block.size() * 2);
    }
    for (const std::string& key : SectionKeys(block.data(), length)) {
        if (std::optional<uint64_t> hash = AsciiKeyHash(key))
            m_keyHashes.insert(*hash);
        else if (!AddCaseFormsOf(key, m_keyHashes))
            m_askForEveryName = true;
    }
}

std::string RegisterSection::ReadInstalledFolder(const std::string& programName) const
{
    bool mayHaveKey = m_askForEveryName || NeedsOwnRead(programName) ||
                      (!m_keyHashes.empty() && m_keyHashes.count(*AsciiKeyHash(programName)));
    return mayHaveKey ? ::ReadInstalledFolder(m_catalogTitle, programName) : std::string();
}

bool NamesHardDiskCopy(const std::string& installedFolder) { return installedFolder.size() > 2; }

bool WriteInstalledFolder(const std::string& catalogTitle, const std::string& programName,
                          const std::string& folder)
{
    return ::WritePrivateProfileStringA(catalogTitle.c_str(), programName.c_str(), folder.c_str(),
                                        kRegisterFile) != FALSE;
}
