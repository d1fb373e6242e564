#pragma once

#include <cmath>
#include <cstdint>

// Time is counted in whole microseconds so that sums of times are exact. A negative or
// non-finite span counts as none.
inline std::int64_t ToMicros(double seconds) {
    if (!std::isfinite(seconds) || seconds < 0) return 0;
    return std::llround(seconds * 1e6);
}
