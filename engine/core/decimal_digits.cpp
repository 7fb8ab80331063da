/*
 * Builds a digit string and a scale from integers, floats and doubles, and rounds it in decimal.
 * Floating values are printed by to_chars in scientific form and parsed back by
 * FromScientificText; integers are split by division. The builders and RoundAt finish by dropping
 * trailing zeros, and zero is held as count 0 with scale 0.
 */
#include "engine/core/decimal_digits.h"

#include "engine/core/compat/charconv.h"

#include <cmath>

namespace engine::detail {

DecimalDigits DecimalDigits::FromInteger(std::uint64_t magnitude, bool negative) {
    DecimalDigits n;
    n.negative = negative;
    char tmp[24];
    int len = 0;
    while (magnitude > 0) {
        tmp[len++] = static_cast<char>('0' + magnitude % 10);
        magnitude /= 10;
    }
    // The digits came out lowest first, so they are reversed: 1200 becomes digits 12 with scale 4
    // once the zeros are trimmed.
    for (int i = 0; i < len; ++i) n.digits[i] = tmp[len - 1 - i];
    n.count = len;
    n.scale = len;
    n.TrimTrailingZeros();
    return n;
}

DecimalDigits DecimalDigits::FromScientificText(const char* first, const char* last, bool negative) {
    DecimalDigits n;
    n.negative = negative;
    const char* p = first;
    for (; p != last && *p != 'e'; ++p) {
        if (*p >= '0' && *p <= '9' && n.count < kCapacity) n.digits[n.count++] = *p;
    }
    int exponent = 0;
    // from_chars accepts a minus sign but no plus, so the plus is stepped over.
    if (p != last && p + 1 != last) engine::compat::from_chars(*(p + 1) == '+' ? p + 2 : p + 1, last, exponent);
    // d.ddd is ten times 0.dddd, hence the added one: 1.25e-03 gives digits 125 and scale -2.
    n.scale = exponent + 1;
    // Leading zeros only appear for the value zero ("0e+00").
    int lead = 0;
    while (lead < n.count && n.digits[lead] == '0') ++lead;
    if (lead == n.count) {
        n.count = 0;
        n.scale = 0;
        return n;
    }
    n.TrimTrailingZeros();
    return n;
}

DecimalDigits DecimalDigits::FromDouble(double value, int significant) {
    char buf[64];
    // The precision counts digits after the point, one fewer than the significant ones. The sign
    // travels separately through signbit, which also keeps that of -0.0.
    auto r = engine::compat::to_chars(buf, buf + sizeof buf, std::fabs(value), engine::compat::chars_format::scientific,
                                      significant - 1);
    return FromScientificText(buf, r.ptr, std::signbit(value));
}

DecimalDigits DecimalDigits::FromFloat(float value, int significant) {
    char buf[64];
    auto r = engine::compat::to_chars(buf, buf + sizeof buf, std::fabs(value), engine::compat::chars_format::scientific,
                                      significant - 1);
    return FromScientificText(buf, r.ptr, std::signbit(value));
}

DecimalDigits DecimalDigits::ShortestDouble(double value) {
    char buf[64];
    auto r =
        engine::compat::to_chars(buf, buf + sizeof buf, std::fabs(value), engine::compat::chars_format::scientific);
    return FromScientificText(buf, r.ptr, std::signbit(value));
}

DecimalDigits DecimalDigits::ShortestFloat(float value) {
    char buf[64];
    auto r =
        engine::compat::to_chars(buf, buf + sizeof buf, std::fabs(value), engine::compat::chars_format::scientific);
    return FromScientificText(buf, r.ptr, std::signbit(value));
}

void DecimalDigits::RoundAt(int keep) {
    if (keep >= count) return;
    // The value is below a tenth of the last kept place, too small to round up.
    if (keep < 0) {
        count = 0;
        scale = 0;
        return;
    }
    const bool up = digits[keep] >= '5';
    count = keep;
    if (up) {
        // Carries through nines: 9.96 kept to 2 digits drops both nines, becomes the digit 1 and
        // moves from scale 1 to 2, which is 10. With keep 0, 0.7 becomes 1 the same way.
        int i = keep;
        while (i > 0 && digits[i - 1] == '9') --i;
        if (i == 0) {
            digits[0] = '1';
            count = 1;
            ++scale;
        } else {
            ++digits[i - 1];
            count = i;
        }
    }
    TrimTrailingZeros();
}

void DecimalDigits::TrimTrailingZeros() {
    while (count > 0 && digits[count - 1] == '0') --count;
    if (count == 0) scale = 0;
}

}  // namespace engine::detail
