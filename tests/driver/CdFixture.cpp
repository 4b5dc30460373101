#include "driver/CdFixture.h"

#include <windows.h>

#include <cstdlib>

#include "common/HostPath.h"
#include "common/TempFolder.h"

namespace {

void MakeFolders(const std::string& path)
{
    for (size_t i = 3; i < path.size(); ++i)
        if (path[i] == '\\')
            ::CreateDirectoryA(path.substr(0, i).c_str(), nullptr);
}

}  // namespace

CdFixture::CdFixture(const std::string& nested)
{
    char temp[MAX_PATH] = {};
    ::GetTempPathA(MAX_PATH, temp);
    char name[MAX_PATH] = {};
    ::GetTempFileNameA(temp, "cd", 0, name);
    ::DeleteFileA(name);
    ::CreateDirectoryA(name, nullptr);
    m_removeAt = name;
    m_root = std::string(name) + "\\";
    if (!nested.empty()) {
        m_root += nested;
        if (m_root.back() != '\\')
            m_root += '\\';
        MakeFolders(m_root);
    }
}

CdFixture::CdFixture(DriveTag) : m_root("D:\\") { ClearFolder(m_root); }

CdFixture CdFixture::OnDriveD() { return CdFixture(DriveTag{}); }

bool CdFixture::DriveDAvailable()
{
    // Only a drive that the test run mapped itself may be cleared.
    return std::getenv("TEST_DRIVE_D") && ::GetDriveTypeA("D:\\") != DRIVE_NO_ROOT_DIR;
}

CdFixture::CdFixture(CdFixture&& other) noexcept
    : m_root(std::move(other.m_root)), m_removeAt(std::move(other.m_removeAt))
{
    other.m_root.clear();
    other.m_removeAt.clear();
}

CdFixture::~CdFixture()
{
    if (!m_removeAt.empty())
        RemoveTree(m_removeAt);
    else if (!m_root.empty())
        ClearFolder(m_root);
}

std::string CdFixture::PathOf(const std::string& relativePath) const { return m_root + relativePath; }

void CdFixture::WriteFile(const std::string& relativePath, const void* data, size_t size) const
{
    std::string path = PathOf(relativePath);
    MakeFolders(path);
    HANDLE file = ::CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return;
    DWORD written = 0;
    ::WriteFile(file, data, static_cast<DWORD>(size), &written, nullptr);
    ::CloseHandle(file);
}

void CdFixture::Write(const std::string& relativePath, const std::string& contents) const
{
    WriteFile(relativePath, contents.data(), contents.size());
}

bool CdFixture::Copy(const std::string& source, const std::string& relativePath) const
{
    std::string path = PathOf(relativePath);
    MakeFolders(path);
    return ::CopyFileA(source.c_str(), path.c_str(), FALSE) != FALSE;
}
