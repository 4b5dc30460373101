#pragma once
#include <string>

// A CD folder made for one test: files written into it, removed with it.
class CdFixture {
public:
    // A fresh folder below the temporary folder; a non-empty `nested` adds
    // that relative path below it, so a test can make long roots.
    explicit CdFixture(const std::string& nested = std::string());
    // The root of a drive the test run mapped for the tests (TEST_DRIVE_D):
    // its contents are cleared before and after. Root() is then "D:\".
    static CdFixture OnDriveD();
    static bool DriveDAvailable();

    ~CdFixture();
    CdFixture(CdFixture&& other) noexcept;
    CdFixture(const CdFixture&) = delete;
    CdFixture& operator=(const CdFixture&) = delete;

    // The folder the program is started in.
    const std::string& Root() const { return m_root; }
    // Writes a file below the root, making its folders.
    void Write(const std::string& relativePath, const std::string& contents) const;
    std::string PathOf(const std::string& relativePath) const;

private:
    struct DriveTag {};
    explicit CdFixture(DriveTag);

    std::string m_root;     // with a trailing backslash
    std::string m_removeAt; // the folder to remove (empty for the drive)
};
