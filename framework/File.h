#pragma once
#include <windows.h>

#include <string>

#include "framework/Handle.h"

// A failed read, write or seek on an open CFile.
class CFileException {
public:
    enum Cause { none, generic, fileNotFound, badPath, accessDenied, endOfFile, diskFull };

    CFileException(Cause cause, DWORD osError) : m_cause(cause), m_lOsError(osError) {}

    Cause m_cause;
    DWORD m_lOsError;
};

// A binary file through the Win32 file functions. Read, Write and Seek
// throw CFileException when the system reports an error.
class CFile {
public:
    enum OpenFlags : UINT {
        modeRead = 0x0000,
        modeWrite = 0x0001,
        modeReadWrite = 0x0002,
        shareExclusive = 0x0010,
        shareDenyWrite = 0x0020,
        shareDenyRead = 0x0030,
        shareDenyNone = 0x0040,
        modeCreate = 0x1000,
    };
    enum SeekPosition { begin = FILE_BEGIN, current = FILE_CURRENT, end = FILE_END };

    CFile() = default;
    CFile(const CFile&) = delete;
    CFile& operator=(const CFile&) = delete;
    ~CFile() { Close(); }

    bool Open(const std::string& path, UINT flags, CFileException* error = nullptr);
    void Close();

    UINT Read(void* buffer, UINT count);
    void Write(const void* buffer, UINT count);
    DWORD Seek(LONG offset, SeekPosition from);
    DWORD GetLength() const;
    // Appends the rest of the file to `bytes`; on an error, what was read
    // before it stays there and CFileException is thrown.
    void ReadToEnd(std::string& bytes);

    // The path of the file opened last; kept after Close, cleared by an
    // open that fails.
    const std::string& GetFilePath() const { return m_path; }

private:
    CHandle m_hFile;
    std::string m_path;
};

// A text file, opened for reading and read whole (ReadToEnd); the layers
// that read text split its lines themselves, by the run-time's text-mode
// rules, so that the same code can be tested away from Win32.
class CStdioFile : public CFile {
public:
    bool OpenForReading(const std::string& path) { return Open(path, modeRead); }
};
