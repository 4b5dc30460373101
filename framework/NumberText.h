#pragma once
#include <windows.h>

#include <cstdint>
#include <string>

// A whole number as the user's locale writes it: its digits grouped and
// the groups parted as the regional settings say ("75,301,312",
// "75.301.312", "75 301 312"). Plain digits when the system cannot say.
std::string LocaleNumberText(uint64_t value);

// The Grouping of a NUMBERFMT from a locale's LOCALE_SGROUPING: "3;0"
// (threes all the way) is 3, "3;2;0" is 32, and "3" (one group of three,
// then none) is 30.
UINT NumberGroupingOf(const std::string& localeGrouping);
