#include "copies/TimeLeft.h"

#include <cmath>

#include "resources/FillIn.h"

std::optional<uint64_t> SecondsLeft(uint64_t elapsedMilliseconds, uint64_t done, uint64_t total)
{
    if (elapsedMilliseconds < 1000 || done == 0 || done >= total)
        return std::nullopt;
    // In floating point: elapsed time times bytes would pass 64 bits.
    double left = static_cast<double>(elapsedMilliseconds) / 1000.0 * static_cast<double>(total - done) /
                  static_cast<double>(done);
    return static_cast<uint64_t>(std::ceil(left));
}

std::string TimeLeftText(uint64_t seconds, const std::string& secondsPattern, const std::string& minutesPattern)
{
    if (seconds < 60)
        return FillIn(secondsPattern, {std::to_string(seconds)});
    return FillIn(minutesPattern, {std::to_string(seconds / 60), std::to_string(seconds % 60)});
}
