#include "driver/CdFixture.h"

#include <windows.h>

#include <cstdlib>

#include "common/TempFolder.h"

CdFixture::CdFixture(const std::string& nested) : m_removeAt(MakeTempFolder("cd"))
{
    m_root = m_removeAt + "\\";
    if (!nested.empty()) {
        m_root += nested;
        if (m_root.back() != '\\')
            m_root += '\\';
        for (size_t i = m_removeAt.size() + 1; i < m_root.size(); ++i)
            if (m_root[i] == '\\')
                ::CreateDirectoryA(m_root.substr(0, i).c_str(), nullptr);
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

void CdFixture::Write(const std::string& relativePath, const std::string& contents) const
{
    WriteFileAt(PathOf(relativePath), contents);
}
