#include "cdcheck/PosixFiles.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <climits>
#include <cstring>
#include <map>

#include "cdcheck/Findings.h"
#include "cdcheck/SystemFont.h"

namespace {

// The characters that no Windows file name holds, so that such a part
// names nothing, as on Windows; wildcards among them.
bool NamesNothing(const std::string& part)
{
    for (char c : part)
        if (static_cast<unsigned char>(c) < 0x20 || std::strchr("<>:\"|?*", c))
            return true;
    return false;
}

std::vector<std::string> Parts(const std::string& path)
{
    std::vector<std::string> parts;
    std::string part;
    for (char c : path) {
        if (c == '/' || c == '\\') {
            parts.push_back(part);
            part.clear();
        } else {
            part += c;
        }
    }
    parts.push_back(part);
    return parts;
}

// The parts as Windows makes a full path of them: empty parts and "." go,
// ".." takes the part before it away, a folder's part loses one trailing
// dot and the last part all its trailing dots and blanks.
std::vector<std::string> Collapsed(const std::vector<std::string>& parts, bool lastInFolder)
{
    std::vector<std::string> kept;
    for (size_t i = 0; i < parts.size(); ++i) {
        std::string part = parts[i];
        if (part.empty() || part == ".")
            continue;
        if (part == "..") {
            if (!kept.empty())
                kept.pop_back();
            continue;
        }
        if (i + 1 < parts.size() || lastInFolder) {
            if (part.back() == '.')
                part.pop_back();
        } else {
            while (!part.empty() && (part.back() == '.' || part.back() == ' '))
                part.pop_back();
        }
        if (!part.empty())
            kept.push_back(part);
    }
    return kept;
}

std::string Joined(const std::string& folder, const std::string& name)
{
    return folder == "/" ? "/" + name : folder + "/" + name;
}

// The entry of `folder` that `part` names: the same bytes, or their UTF-8,
// else the first one of the same name in capitals, where the part is one
// that Windows can name. Without `listed`, a name that the file system
// finds is taken as it is written, as a file system that ignores case
// itself finds it.
bool FindEntry(const std::string& folder, const std::string& part, std::string& found, bool listed)
{
    struct stat info;
    if (!listed)
        for (const std::string& name : {part, Utf8Name(part)})
            if (::lstat(Joined(folder, name).c_str(), &info) == 0) {
                found = name;
                return true;
            }
    DIR* listing = ::opendir(folder.c_str());
    if (!listing)
        return false;
    const std::string utf8 = Utf8Name(part);
    const std::string folded = TableFolded(part);
    bool any = false;
    while (const dirent* entry = ::readdir(listing)) {
        const std::string name = entry->d_name;
        if (name == "." || name == "..")
            continue;
        if (name == part || name == utf8) {
            found = name;
            any = true;
            break;
        }
        if (!any && !NamesNothing(part) && TableFolded(AnsiName(name)) == folded) {
            found = name;
            any = true;
        }
    }
    ::closedir(listing);
    return any;
}

bool StatOf(const PosixFiles& files, const std::string& path, struct stat& info)
{
    std::string unixPath;
    return files.Resolve(path, false, unixPath) && ::stat(unixPath.c_str(), &info) == 0;
}

std::string ErrorText(int error) { return std::strerror(error); }

}  // namespace

std::string AnsiName(const std::string& unixName)
{
    static const std::map<unsigned, unsigned char> kBytes = [] {
        std::map<unsigned, unsigned char> bytes;
        for (unsigned byte = 0x80; byte < 0x100; ++byte)
            bytes[AnsiCharacter(static_cast<unsigned char>(byte))] = static_cast<unsigned char>(byte);
        return bytes;
    }();
    std::string ansi;
    for (size_t i = 0; i < unixName.size();) {
        const auto lead = static_cast<unsigned char>(unixName[i]);
        if (lead < 0x80) {
            ansi += unixName[i++];
            continue;
        }
        const size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC2 ? 2 : 0;
        if (length == 0 || i + length > unixName.size())
            return unixName;
        unsigned code = lead & (0x7F >> length);
        for (size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(unixName[i + k]);
            if ((next & 0xC0) != 0x80)
                return unixName;
            code = (code << 6) | (next & 0x3F);
        }
        const auto byte = kBytes.find(code);
        if (byte == kBytes.end())
            return unixName;
        ansi += static_cast<char>(byte->second);
        i += length;
    }
    return ansi;
}

std::string Utf8Name(const std::string& ansiName)
{
    std::string utf8;
    for (char c : ansiName) {
        const unsigned code = AnsiCharacter(static_cast<unsigned char>(c));
        if (code < 0x80) {
            utf8 += c;
        } else if (code < 0x800) {
            utf8 += static_cast<char>(0xC0 | (code >> 6));
            utf8 += static_cast<char>(0x80 | (code & 0x3F));
        } else {
            utf8 += static_cast<char>(0xE0 | (code >> 12));
            utf8 += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            utf8 += static_cast<char>(0x80 | (code & 0x3F));
        }
    }
    return utf8;
}

bool PosixFiles::Resolve(const std::string& path, bool lastInFolder, std::string& unixPath, std::string* spelt) const
{
    // Past the longest path the system takes, as a folder that holds a link
    // to itself would lead on for ever.
    const std::string full = FullPath(path);
    if (full.empty() || full.size() >= PATH_MAX)
        return false;
    const std::vector<std::string> parts = Collapsed(Parts(full), lastInFolder);
    unixPath = "/";
    for (size_t i = 0; i < parts.size(); ++i) {
        const std::string& part = parts[i];
        std::string name;
        if (!FindEntry(unixPath, part, name, spelt && i + 1 == parts.size()))
            return false;
        unixPath = Joined(unixPath, name);
        if (spelt)
            *spelt = AnsiName(name);
    }
    return true;
}

bool PosixFiles::List(const std::string& folder, std::vector<FolderEntry>& entries) const
{
    entries.clear();
    std::string unixFolder;
    if (!Resolve(folder, true, unixFolder))
        return false;
    DIR* listing = ::opendir(unixFolder.c_str());
    if (!listing)
        return false;
    while (const dirent* entry = ::readdir(listing)) {
        const std::string name = entry->d_name;
        struct stat info;
        // Through links, as Wine lists them; a link that leads nowhere is left out.
        if (name == "." || name == ".." || ::stat(Joined(unixFolder, name).c_str(), &info) != 0)
            continue;
        entries.push_back({AnsiName(name), S_ISDIR(info.st_mode), static_cast<uint64_t>(info.st_size)});
    }
    ::closedir(listing);
    return true;
}

bool PosixFiles::FindName(const std::string& path, std::string& spelt) const
{
    std::string unixPath;
    return Resolve(path, false, unixPath, &spelt) && unixPath != "/";
}

bool PosixFiles::IsFile(const std::string& path) const
{
    struct stat info;
    return StatOf(*this, path, info) && !S_ISDIR(info.st_mode);
}

bool PosixFiles::IsFolder(const std::string& path) const
{
    struct stat info;
    return StatOf(*this, path, info) && S_ISDIR(info.st_mode);
}

bool PosixFiles::Read(const std::string& path, size_t most, std::string& bytes, uint64_t& length,
                      std::string* why) const
{
    bytes.clear();
    length = 0;
    std::string unixPath;
    if (!Resolve(path, false, unixPath)) {
        if (why)
            *why = ErrorText(ENOENT);
        return false;
    }
    const int file = ::open(unixPath.c_str(), O_RDONLY);
    struct stat info;
    if (file < 0 || ::fstat(file, &info) != 0 || S_ISDIR(info.st_mode)) {
        const int error = file < 0 ? errno : EISDIR;
        if (file >= 0)
            ::close(file);
        if (why)
            *why = ErrorText(error);
        return false;
    }
    length = static_cast<uint64_t>(info.st_size);
    char piece[1 << 16];
    while (bytes.size() < most) {
        const ssize_t got = ::read(file, piece, std::min(sizeof piece, most - bytes.size()));
        if (got <= 0)
            break;
        bytes.append(piece, static_cast<size_t>(got));
    }
    ::close(file);
    return true;
}

bool PosixFiles::Write(const std::string& path, const std::string& bytes, std::string& why) const
{
    // A file that is there in another case is the one written, as Windows writes it.
    std::string unixPath;
    if (!Resolve(path, false, unixPath))
        unixPath = path;
    const int file = ::open(unixPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0666);
    if (file < 0) {
        why = ErrorText(errno);
        return false;
    }
    for (size_t done = 0; done < bytes.size();) {
        const ssize_t put = ::write(file, bytes.data() + done, bytes.size() - done);
        if (put <= 0) {
            why = ErrorText(put < 0 ? errno : ENOSPC);
            ::close(file);
            return false;
        }
        done += static_cast<size_t>(put);
    }
    if (::close(file) != 0) {
        why = ErrorText(errno);
        return false;
    }
    return true;
}

std::string PosixFiles::FullPath(const std::string& path) const
{
    std::string full = path;
    if (full.empty() || full[0] != '/') {
        char folder[4096];
        if (!::getcwd(folder, sizeof folder))
            return {};
        full = Joined(folder, full);
    }
    // "." and ".." by their text, as Windows takes them; the rest stays.
    std::string made;
    for (const std::string& part : Parts(full)) {
        if (part.empty() || part == ".")
            continue;
        if (part == "..") {
            made.erase(made.empty() ? 0 : made.find_last_of('/'));
            continue;
        }
        made += "/" + part;
    }
    return made.empty() ? "/" : made;
}

bool PosixFiles::SameFile(const std::string& a, const std::string& b) const
{
    if (TableFolded(FullPath(a)) == TableFolded(FullPath(b)))
        return true;
    struct stat first, second;
    return StatOf(*this, a, first) && StatOf(*this, b, second) && first.st_dev == second.st_dev &&
           first.st_ino == second.st_ino;
}

std::string PosixFiles::Folded(const std::string& name) const { return TableFolded(name); }

int PosixFiles::CompareNames(const std::string& a, const std::string& b) const
{
    return TableNameKey(a).compare(TableNameKey(b));
}

namespace {

// The width of a line as the description box shows it, from the table.
class TableMeasure : public LineMeasure {
public:
    int TextWidth() const override { return TableTextWidth(); }
    int LineWidth(const std::string& line) const override { return TableLineWidth(line); }
};

}  // namespace

const CdFiles& SystemCdFiles()
{
    static const PosixFiles files;
    return files;
}

std::unique_ptr<LineMeasure> MakeLineMeasure() { return std::make_unique<TableMeasure>(); }

namespace {

// Text mode: the line ends that the program writes as CR LF end in LF alone.
void WriteTo(FILE* stream, const std::string& text)
{
    std::string unix;
    unix.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i)
        if (!(text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n'))
            unix += text[i];
    std::fwrite(unix.data(), 1, unix.size(), stream);
    std::fflush(stream);
}

}  // namespace

void WriteOutput(const std::string& text) { WriteTo(stdout, text); }
void WriteError(const std::string& text) { WriteTo(stderr, text); }
