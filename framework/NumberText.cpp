#include "framework/NumberText.h"

namespace {

std::string LocaleText(LCTYPE type, const char* fallback)
{
    char text[16] = {};
    if (::GetLocaleInfoA(LOCALE_USER_DEFAULT, type, text, sizeof text) <= 0)
        return fallback;
    return text;
}

}  // namespace

UINT NumberGroupingOf(const std::string& localeGrouping)
{
    // Digits parted by ';'; a last 0 repeats the group before it, which
    // NUMBERFMT says by leaving the 0 off.
    UINT grouping = 0;
    bool repeats = false;
    for (size_t i = 0; i < localeGrouping.size(); ++i) {
        char c = localeGrouping[i];
        if (c < '0' || c > '9')
            continue;
        bool last = localeGrouping.find_first_of("0123456789", i + 1) == std::string::npos;
        if (last && c == '0' && grouping != 0) {
            repeats = true;
            break;
        }
        if (grouping > 100000000u)
            break;  // more groups than a number of ours has digits
        grouping = grouping * 10 + static_cast<UINT>(c - '0');
    }
    return repeats || grouping == 0 ? grouping : grouping * 10;
}

std::string LocaleNumberText(uint64_t value)
{
    std::string digits = std::to_string(value);
    std::string thousands = LocaleText(LOCALE_STHOUSAND, ",");
    std::string decimal = LocaleText(LOCALE_SDECIMAL, ".");
    NUMBERFMTA format{};
    format.NumDigits = 0;  // whole kilobytes: no ".00"
    format.LeadingZero = 1;  // or a nought is written as nothing
    format.Grouping = NumberGroupingOf(LocaleText(LOCALE_SGROUPING, "3;0"));
    format.lpDecimalSep = &decimal[0];
    format.lpThousandSep = &thousands[0];
    format.NegativeOrder = 1;
    char text[64] = {};
    if (::GetNumberFormatA(LOCALE_USER_DEFAULT, 0, digits.c_str(), &format, text, sizeof text) <= 0 || !text[0])
        return digits;
    return text;
}
