#pragma once
#include <string>
#include <vector>

// The texts of the string table hold %1 to %9 where the code puts names,
// numbers and reasons. Nothing here uses Win32, so it also builds for the
// host.

// `pattern` with %1 to %9 replaced by `values`, in order; a value is not
// filled in again, and a number without its value stays as it is.
std::string FillIn(const std::string& pattern, const std::vector<std::string>& values);
