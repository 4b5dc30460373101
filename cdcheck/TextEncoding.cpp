#include "cdcheck/TextEncoding.h"

#include <cstdint>

namespace {

// The length of the well-formed UTF-8 sequence of two or more bytes at
// `at`; 0 when there is none.
size_t Utf8SequenceAt(const std::string& text, size_t at)
{
    const auto byte = [&text](size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    size_t length;
    uint32_t code;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        code = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        code = lead & 0x0F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        code = lead & 0x07;
    } else {
        return 0;
    }
    if (text.size() - at < length)
        return 0;
    for (size_t i = 1; i < length; ++i) {
        const unsigned char next = byte(at + i);
        if ((next & 0xC0) != 0x80)
            return 0;
        code = (code << 6) | (next & 0x3F);
    }
    const bool overlong = (length == 3 && code < 0x800) || (length == 4 && code < 0x10000);
    const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
    if (overlong || surrogate || code > 0x10FFFF)
        return 0;
    return length;
}

}  // namespace

bool StartsWithByteOrderMark(const std::string& bytes) { return bytes.compare(0, 3, kUtf8ByteOrderMark) == 0; }

bool LooksLikeUtf8(const std::string& text, size_t& firstAt)
{
    bool found = false;
    for (size_t i = 0; i < text.size();) {
        if (static_cast<unsigned char>(text[i]) < 0x80) {
            ++i;
            continue;
        }
        size_t length = Utf8SequenceAt(text, i);
        if (length == 0)
            return false;
        if (!found)
            firstAt = i;
        found = true;
        i += length;
    }
    return found;
}
