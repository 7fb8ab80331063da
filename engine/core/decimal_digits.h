#pragma once
// A number as a string of significant decimal digits and a decimal scale, the form the
// runtime's formatter rounds on: value = 0.d1 d2 d3 ... × 10^scale. Used by dotnet_format.
#include <cstdint>

namespace engine::detail {

struct DecimalDigits {
    static constexpr int kCapacity = 32;
    bool negative = false;
    int count = 0;  // significant digits held; 0 means the value is zero
    int scale = 0;  // decimal exponent of the digit string
    char digits[kCapacity] = {};

    bool IsZero() const { return count == 0; }
    // Digit at position i of the string, '0' outside of it.
    char At(int i) const { return (i >= 0 && i < count) ? digits[i] : '0'; }
    // Number of digits after the decimal point (0 for whole numbers).
    int FractionDigits() const { return count > scale ? count - scale : 0; }

    // Exactly the digits of an integer.
    static DecimalDigits FromInteger(std::uint64_t magnitude, bool negative);
    // A finite double or float correctly rounded to `significant` digits (1..17).
    static DecimalDigits FromDouble(double value, int significant);
    static DecimalDigits FromFloat(float value, int significant);
    // The shortest digits that read back as the same value.
    static DecimalDigits ShortestDouble(double value);
    static DecimalDigits ShortestFloat(float value);

    // Keeps the first `keep` digits, rounding the rest half away from zero (on the digits,
    // not on any binary value). keep <= 0 may round to zero or up to one unit of 10^scale.
    void RoundAt(int keep);

private:
    void TrimTrailingZeros();
    // Reads the output of to_chars in scientific form ("d.ddde+XX").
    static DecimalDigits FromScientificText(const char* first, const char* last, bool negative);
};

}  // namespace engine::detail
