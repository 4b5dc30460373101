// cdcheck.exe's answers: the system's own, through Win32.
#include <windows.h>

#include <algorithm>

#include "cdcheck/CdFiles.h"
#include "cdcheck/DescriptionBox.h"
#include "framework/File.h"
#include "framework/FileSystem.h"
#include "framework/Handle.h"
#include "resources/Messages.h"

namespace {

uint64_t SizeOf(const WIN32_FIND_DATAA& data)
{
    return (static_cast<uint64_t>(data.nFileSizeHigh) << 32) | data.nFileSizeLow;
}

void WriteTo(DWORD stream, const std::string& text)
{
    HANDLE handle = ::GetStdHandle(stream);
    if (handle == nullptr || handle == INVALID_HANDLE_VALUE)
        return;
    for (size_t done = 0; done < text.size();) {
        DWORD written = 0;
        const DWORD chunk = static_cast<DWORD>(std::min<size_t>(text.size() - done, 1u << 16));
        if (!::WriteFile(handle, text.data() + done, chunk, &written, nullptr) || written == 0)
            return;
        done += written;
    }
}

class Win32Files : public CdFiles {
public:
    bool List(const std::string& folder, std::vector<FolderEntry>& entries) const override
    {
        entries.clear();
        CFindHandle listing(folder + "\\*");
        if (!listing.Valid())
            return false;
        do {
            const WIN32_FIND_DATAA& data = listing.Entry();
            const std::string name = data.cFileName;
            if (name != "." && name != "..")
                entries.push_back({name, (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0, SizeOf(data)});
        } while (listing.Next());
        return true;
    }

    bool FindName(const std::string& path, std::string& spelt) const override
    {
        CFindHandle search(path);
        if (!search.Valid())
            return false;
        spelt = search.Entry().cFileName;
        return true;
    }

    bool IsFile(const std::string& path) const override { return IsExistingFile(path); }
    bool IsFolder(const std::string& path) const override { return IsExistingFolder(path); }

    bool Read(const std::string& path, size_t most, std::string& bytes, uint64_t& length,
              std::string* why) const override
    {
        bytes.clear();
        length = 0;
        CFile file;
        CFileException failure(CFileException::none, ERROR_SUCCESS);
        if (!file.Open(path, CFile::modeRead, &failure)) {
            if (why)
                *why = SystemErrorText(failure.m_lOsError);
            return false;
        }
        try {
            length = file.GetLength();
            if (most == SIZE_MAX) {
                file.ReadToEnd(bytes);
            } else {
                bytes.resize(static_cast<size_t>(std::min<uint64_t>(most, length)));
                bytes.resize(file.Read(&bytes[0], static_cast<UINT>(bytes.size())));
            }
        } catch (const CFileException&) {
            // The bytes end where the read failed.
            if (most != SIZE_MAX)
                bytes.clear();
        }
        return true;
    }

    bool Write(const std::string& path, const std::string& bytes, std::string& why) const override
    {
        CFile file;
        CFileException error(CFileException::none, 0);
        bool done = file.Open(path, CFile::modeCreate | CFile::modeWrite, &error);
        if (done) {
            try {
                file.Write(bytes.data(), static_cast<UINT>(bytes.size()));
                file.Close();
            } catch (const CFileException& failed) {
                error = failed;
                done = false;
            }
        }
        if (!done)
            why = SystemErrorText(error.m_lOsError);
        return done;
    }

    std::string FullPath(const std::string& path) const override
    {
        char full[MAX_PATH];
        const DWORD length = ::GetFullPathNameA(path.c_str(), MAX_PATH, full, nullptr);
        return length == 0 || length >= MAX_PATH ? std::string() : std::string(full);
    }

    bool SameFile(const std::string& a, const std::string& b) const override
    {
        const std::string fullA = FullPath(a), fullB = FullPath(b);
        if (::lstrcmpiA((fullA.empty() ? a : fullA).c_str(), (fullB.empty() ? b : fullB).c_str()) == 0)
            return true;
        BY_HANDLE_FILE_INFORMATION info[2];
        const std::string* paths[2] = {&a, &b};
        for (int i = 0; i < 2; ++i) {
            CHandle file(::CreateFileA(paths[i]->c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                       nullptr, OPEN_EXISTING, 0, nullptr));
            if (!file.Valid() || !::GetFileInformationByHandle(file.Get(), &info[i]))
                return false;
        }
        return info[0].dwVolumeSerialNumber == info[1].dwVolumeSerialNumber &&
               info[0].nFileIndexHigh == info[1].nFileIndexHigh && info[0].nFileIndexLow == info[1].nFileIndexLow;
    }

    std::string Folded(const std::string& name) const override
    {
        std::string folded = name;
        if (!folded.empty())
            ::CharUpperBuffA(&folded[0], static_cast<DWORD>(folded.size()));
        return folded;
    }

    int CompareNames(const std::string& a, const std::string& b) const override
    {
        return ::lstrcmpiA(a.c_str(), b.c_str());
    }
};

}  // namespace

const CdFiles& SystemCdFiles()
{
    static const Win32Files files;
    return files;
}

std::unique_ptr<LineMeasure> MakeLineMeasure() { return std::make_unique<DescriptionBox>(); }

void WriteOutput(const std::string& text) { WriteTo(STD_OUTPUT_HANDLE, text); }
void WriteError(const std::string& text) { WriteTo(STD_ERROR_HANDLE, text); }
