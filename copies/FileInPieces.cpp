#include "copies/FileInPieces.h"

#include <vector>

#include "framework/Handle.h"

namespace {

// 64 KB: a 4x CD-ROM drive reads one in about a tenth of a second, so a
// cancel is heard in time; a hard disk copies as fast as with larger ones.
constexpr DWORD kPieceBytes = 64u << 10;

bool Failed(DWORD& error)
{
    error = ::GetLastError();
    if (!error)
        error = ERROR_WRITE_FAULT;
    return false;
}

}  // namespace

bool CopyFileInPieces(const std::string& source, const std::string& target,
                      const std::function<bool(uint64_t bytesSoFar)>& afterPiece, DWORD& error)
{
    error = 0;
    DWORD attributes = ::GetFileAttributesA(source.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES)
        return Failed(error);
    CHandle from(::CreateFileA(source.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                               FILE_FLAG_SEQUENTIAL_SCAN, nullptr));
    if (!from.Valid())
        return Failed(error);
    FILETIME lastWrite{};
    if (!::GetFileTime(from.Get(), nullptr, nullptr, &lastWrite))
        return Failed(error);
    // CREATE_NEW: a name another program took after it was found free
    // stays that program's. The attributes come with the new file.
    attributes &= FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_ARCHIVE;
    CHandle to(::CreateFileA(target.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                             attributes ? attributes : FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!to.Valid())
        return Failed(error);
    std::vector<char> piece(kPieceBytes);
    uint64_t copied = 0;
    for (;;) {
        DWORD read = 0;
        if (!::ReadFile(from.Get(), piece.data(), kPieceBytes, &read, nullptr))
            return Failed(error);
        if (read == 0)
            break;
        DWORD written = 0;
        if (!::WriteFile(to.Get(), piece.data(), read, &written, nullptr))
            return Failed(error);
        if (written != read) {
            error = ERROR_DISK_FULL;
            return false;
        }
        copied += read;
        if (afterPiece && !afterPiece(copied)) {
            error = ERROR_CANCELLED;
            return false;
        }
    }
    if (!::SetFileTime(to.Get(), nullptr, nullptr, &lastWrite))
        return Failed(error);
    if (!to.Close())
        return Failed(error);
    return true;
}
