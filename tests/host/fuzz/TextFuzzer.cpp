// A text file as any bytes: the lines text mode gives (the catalog's too),
// and the text the screens show.
#include <cstdint>
#include <string>

#include "catalog/TextLines.h"
#include "fuzz/FuzzCheck.h"

namespace {

// What text mode leaves of the bytes: up to Ctrl+Z, each CR LF as LF.
std::string TextModeBytes(const std::string& bytes)
{
    std::string text = bytes.substr(0, bytes.find('\x1A'));
    std::string kept;
    for (size_t i = 0; i < text.size(); ++i)
        if (!(text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n'))
            kept += text[i];
    return kept;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string bytes(reinterpret_cast<const char*>(data), size);

    // Whole lines, each with its one line feed at its end but the last,
    // that add up to the text.
    TextModeLines lines(bytes);
    std::string joined;
    bool ended = true;
    for (std::string line; lines.ReadLine(line);) {
        FUZZ_CHECK(ended && !line.empty());
        size_t feed = line.find('\n');
        FUZZ_CHECK(feed == std::string::npos || feed == line.size() - 1);
        ended = feed != std::string::npos;
        joined += line;
    }
    FUZZ_CHECK(joined == TextModeBytes(bytes));

    // What the screens show: no NUL and no Ctrl+Z, every line ended by CR LF.
    const std::string text = TextLinesFromBytes(bytes);
    FUZZ_CHECK(text.find('\0') == std::string::npos && text.find('\x1A') == std::string::npos);
    FUZZ_CHECK(text.empty() || text.size() >= 2 && text.compare(text.size() - 2, 2, "\r\n") == 0);
    for (size_t feed = text.find('\n'); feed != std::string::npos; feed = text.find('\n', feed + 1))
        FUZZ_CHECK(feed > 0 && text[feed - 1] == '\r');
    return 0;
}
