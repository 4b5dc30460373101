#include "catalog/ProfileKeys.h"

#include <cstring>

#include "catalog/CatalogReader.h"

namespace {

bool IsBlankOrControl(unsigned char c) { return c <= ' '; }

// Where the text is once the blanks around it are cut off.
void Trimmed(const std::string& text, size_t& first, size_t& last)
{
    first = 0;
    last = text.size();
    while (first < last && IsBlankOrControl(static_cast<unsigned char>(text[first])))
        ++first;
    while (last > first && IsBlankOrControl(static_cast<unsigned char>(text[last - 1])))
        --last;
}

}  // namespace

std::optional<uint64_t> AsciiKeyHash(const std::string& text)
{
    size_t first, last;
    Trimmed(text, first, last);
    uint64_t hash = 14695981039346656037ull;  // FNV-1a
    for (size_t i = first; i < last; ++i) {
        unsigned char c = static_cast<unsigned char>(text[i]);
        if (c > 127)
            return std::nullopt;
        hash = (hash ^ static_cast<unsigned char>(AsciiLower(static_cast<char>(c)))) * 1099511628211ull;
    }
    return hash;
}

std::vector<std::string> SectionKeys(const char* block, size_t length)
{
    std::vector<std::string> keys;
    size_t at = 0;
    while (at < length && block[at]) {
        const char* entry = block + at;
        size_t entryLength = strnlen(entry, length - at);
        const void* equals = std::memchr(entry, '=', entryLength);
        keys.emplace_back(entry, equals ? static_cast<const char*>(equals) - entry : entryLength);
        at += entryLength + 1;
    }
    return keys;
}

bool NeedsOwnRead(const std::string& name)
{
    size_t first, last;
    Trimmed(name, first, last);
    if (first == last || name[first] == ';')
        return true;
    for (char c : name)
        if (static_cast<unsigned char>(c) > 127)
            return true;
    return false;
}
