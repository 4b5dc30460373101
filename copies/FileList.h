#pragma once
#include <cstdint>
#include <string>
#include <vector>

// One file of a walked folder tree: the folder text exactly as the walk was
// given it for that folder, the file's name, its size and its last write
// (in 100 ns steps since 1601, as the system keeps it).
struct FileListEntry {
    std::string Folder;
    std::string Name;
    uint32_t SizeBytes = 0;
    uint64_t LastWrite = 0;
};

// The files of one folder tree, in walk order. Room for 2048 entries is made
// once; a larger tree grows the list rather than losing files.
class FileList {
public:
    static constexpr size_t kReserved = 2048;

    FileList() { m_entries.reserve(kReserved); }

    void Clear() { m_entries.clear(); }
    void Add(FileListEntry entry) { m_entries.push_back(std::move(entry)); }
    size_t Count() const { return m_entries.size(); }
    const std::vector<FileListEntry>& Entries() const { return m_entries; }
    uint64_t TotalBytes() const
    {
        uint64_t total = 0;
        for (const FileListEntry& entry : m_entries)
            total += entry.SizeBytes;
        return total;
    }

private:
    std::vector<FileListEntry> m_entries;
};
