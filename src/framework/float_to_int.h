#pragma once
// Float-to-integer steps of the guard and attacker formulas. They saturate at the int range
// and read NaN as 0, so that a damaged save (a huge or negative level) cannot make the
// conversion undefined.
#include <cmath>
#include <limits>

namespace warden {

// Largest integer not above v.
inline int FloorToInt(double v) {
    if (std::isnan(v)) return 0;
    v = std::floor(v);
    if (v >= static_cast<double>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
    if (v <= static_cast<double>(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
    return static_cast<int>(v);
}

// v with its fraction cut towards zero.
inline int TruncToInt(double v) {
    if (std::isnan(v)) return 0;
    v = std::trunc(v);
    if (v >= static_cast<double>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
    if (v <= static_cast<double>(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
    return static_cast<int>(v);
}

}  // namespace warden
