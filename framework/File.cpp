#include "framework/File.h"

#include <algorithm>

namespace {

CFileException::Cause CauseOf(DWORD error)
{
    switch (error) {
    case ERROR_FILE_NOT_FOUND: return CFileException::fileNotFound;
    case ERROR_PATH_NOT_FOUND: return CFileException::badPath;
    case ERROR_ACCESS_DENIED: return CFileException::accessDenied;
    case ERROR_HANDLE_EOF: return CFileException::endOfFile;
    case ERROR_DISK_FULL: return CFileException::diskFull;
    default: return CFileException::generic;
    }
}

[[noreturn]] void ThrowLastError()
{
    DWORD error = ::GetLastError();
    throw CFileException(CauseOf(error), error);
}

}  // namespace

bool CFile::Open(const std::string& path, UINT flags, CFileException* error)
{
    Close();
    DWORD access = GENERIC_READ;
    switch (flags & 3) {
    case modeWrite: access = GENERIC_WRITE; break;
    case modeReadWrite: access = GENERIC_READ | GENERIC_WRITE; break;
    }
    DWORD share = FILE_SHARE_READ | FILE_SHARE_WRITE;  // the run-time's default: compatibility mode
    switch (flags & 0x70) {
    case shareExclusive: share = 0; break;
    case shareDenyWrite: share = FILE_SHARE_READ; break;
    case shareDenyRead: share = FILE_SHARE_WRITE; break;
    case shareDenyNone: share = FILE_SHARE_READ | FILE_SHARE_WRITE; break;
    }
    DWORD disposition = (flags & modeCreate) ? CREATE_ALWAYS : OPEN_EXISTING;

    HANDLE file = ::CreateFileA(path.c_str(), access, share, nullptr, disposition, FILE_ATTRIBUTE_NORMAL, nullptr);
    DWORD osError = ::GetLastError();
    m_hFile.Reset(file);
    if (!m_hFile.Valid()) {
        if (error)
            *error = CFileException(CauseOf(osError), osError);
        m_path.clear();
        return false;
    }
    m_path = path;
    return true;
}

void CFile::Close() { m_hFile.Reset(); }

UINT CFile::Read(void* buffer, UINT count)
{
    DWORD read = 0;
    if (count && !::ReadFile(m_hFile.Get(), buffer, count, &read, nullptr))
        ThrowLastError();
    return read;
}

void CFile::Write(const void* buffer, UINT count)
{
    DWORD written = 0;
    if (count && (!::WriteFile(m_hFile.Get(), buffer, count, &written, nullptr) || written != count))
        ThrowLastError();
}

DWORD CFile::Seek(LONG offset, SeekPosition from)
{
    DWORD position = ::SetFilePointer(m_hFile.Get(), offset, nullptr, static_cast<DWORD>(from));
    if (position == INVALID_SET_FILE_POINTER && ::GetLastError() != NO_ERROR)
        ThrowLastError();
    return position;
}

DWORD CFile::GetLength() const
{
    DWORD length = ::GetFileSize(m_hFile.Get(), nullptr);
    if (length == INVALID_FILE_SIZE && ::GetLastError() != NO_ERROR)
        ThrowLastError();
    return length;
}

void CFile::ReadToEnd(std::string& bytes)
{
    // Room for the rest of the file first, read into in large pieces: a
    // buffer that doubles as it grows would hold a large file twice over.
    constexpr DWORD kMostReserved = 256u << 20;
    constexpr UINT kPiece = 1u << 20;
    DWORD length = GetLength();
    DWORD position = Seek(0, current);
    size_t start = bytes.size();
    size_t filled = start;
    // One byte more than the file holds, so that the read that finds its
    // end has room and nothing grows.
    bytes.resize(start + (length > position ? std::min(length - position, kMostReserved) : 0) + 1);
    try {
        for (;;) {
            if (filled == bytes.size())
                bytes.resize(filled + kPiece);  // the file grew, or was larger than reserved
            UINT read = Read(&bytes[filled], static_cast<UINT>(std::min<size_t>(bytes.size() - filled, kPiece)));
            if (read == 0)
                break;
            filled += read;
        }
    } catch (...) {
        bytes.resize(filled);
        throw;
    }
    bytes.resize(filled);
}
