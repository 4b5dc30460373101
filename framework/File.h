#pragma once
#include <windows.h>

#include <cstdio>
#include <string>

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

    // The path of the file opened last; kept after Close, cleared by an
    // open that fails.
    const std::string& GetFilePath() const { return m_path; }

private:
    HANDLE m_hFile = INVALID_HANDLE_VALUE;
    std::string m_path;
};

// A text file read line by line: a carriage return before a line feed is
// dropped, and Ctrl+Z ends the file, as in the run-time's text mode.
class CStdioFile {
public:
    CStdioFile() = default;
    CStdioFile(const CStdioFile&) = delete;
    CStdioFile& operator=(const CStdioFile&) = delete;
    ~CStdioFile() { Close(); }

    bool OpenForReading(const std::string& path);
    void Close();

    // Reads one whole line, however long, with its line feed when it has
    // one. False at the end of the file.
    bool ReadString(std::string& line);

private:
    std::FILE* m_file = nullptr;
};
