#pragma once
// Text formatting with the rules of the game's original runtime (en-US culture):
// composite patterns such as "{0}_{1}" or "{0}:{1:D2}:{2:D2}", custom numeric patterns such
// as "#0.00" or "00:00", the default text of integers and floating-point numbers, and the
// general date-time pattern "M/d/yyyy h:mm:ss tt".
//
// Supported subset, chosen for what the game formats:
// - Composite items "{index[,alignment][:format]}", "{{" and "}}" escapes. An item whose
//   argument is missing, or whose format does not apply to the argument, logs an error and
//   is copied to the output unchanged; a stray '{' or '}' logs an error and is copied too.
// - Standard formats: D[n] and X[n]/x[n] (integers only), F[n] and N[n] (grouped with ','),
//   G and R without precision (the default text), G[n] (n significant digits). Other
//   standard letters (E, C, P, ...) are not supported and count as not applying. Any format
//   text that is not a letter with at most three digits is a custom numeric pattern (see
//   FormatNumber). Text arguments ignore the format; booleans print "True"/"False".
// - F and N round like custom patterns (15 significant digits first, then halves away from
//   zero), so "{0:F2}" and "{0:0.00}" always agree; neither prints "-0".
// - Default text of a double: shortest round-trip digits; scientific ("1E+16", "1E-05") when
//   the decimal exponent is at least max(15, digit count) or below -4, as the runtime's
//   default double text does (7 instead of 15 for a float). Negative zero prints "-0".
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

#include "engine/core/clock.h"

namespace engine {

// One argument of a composite pattern. Holds text by view: the viewed characters must
// outlive the formatting call (temporaries in the call expression do).
class FormatArg {
public:
    enum class Kind { Int, UInt, Double, Float, Bool, Text };

    FormatArg(int v) : kind_(Kind::Int), i_(v) {}
    FormatArg(long v) : kind_(Kind::Int), i_(v) {}
    FormatArg(long long v) : kind_(Kind::Int), i_(v) {}
    FormatArg(unsigned v) : kind_(Kind::UInt), u_(v) {}
    FormatArg(unsigned long v) : kind_(Kind::UInt), u_(v) {}
    FormatArg(unsigned long long v) : kind_(Kind::UInt), u_(v) {}
    FormatArg(double v) : kind_(Kind::Double), d_(v) {}
    FormatArg(float v) : kind_(Kind::Float), f_(v) {}
    FormatArg(bool v) : kind_(Kind::Bool), b_(v) {}
    FormatArg(char v) : kind_(Kind::Text), ch_(v), text_(&ch_, 1) {}
    FormatArg(std::string_view v) : kind_(Kind::Text), text_(v) {}
    FormatArg(const char* v) : kind_(Kind::Text), text_(v ? std::string_view(v) : std::string_view()) {}
    FormatArg(const std::string& v) : kind_(Kind::Text), text_(v) {}

    FormatArg(const FormatArg& o) { *this = o; }
    FormatArg& operator=(const FormatArg& o);

    Kind kind() const { return kind_; }
    std::int64_t AsInt() const { return i_; }
    std::uint64_t AsUInt() const { return u_; }
    double AsDouble() const { return d_; }
    float AsFloat() const { return f_; }
    bool AsBool() const { return b_; }
    std::string_view AsText() const { return text_; }

private:
    Kind kind_ = Kind::Int;
    union {
        std::int64_t i_ = 0;
        std::uint64_t u_;
        double d_;
        float f_;
        bool b_;
        char ch_;
    };
    std::string_view text_;
};

// Composite formatting ("{0}_{1}", "{0}:{1:D2}:{2:D2}", "Lv.{0}").
std::string FormatComposite(std::string_view pattern, std::span<const FormatArg> args);
inline std::string FormatComposite(std::string_view pattern, std::initializer_list<FormatArg> args) {
    return FormatComposite(pattern, std::span<const FormatArg>(args.begin(), args.size()));
}
template <typename... Args>
std::string Format(std::string_view pattern, const Args&... args) {
    return FormatComposite(pattern, {FormatArg(args)...});
}

// The text of a number under a format, as "{0:format}" gives it; a format that does not
// apply (such as "D2" for a double) logs an error and yields the default text.
// Custom numeric patterns: '0' (digit or zero), '#' (digit if any), one '.', and literal
// characters copied in place ("00:00" of 46 gives "00:46"); '\' escapes one character and
// '...' or "..." quote literal text; '%' multiplies by 100. Grouping (','), exponents ('E')
// and sections (';') are not supported: those characters are copied as literals.
// A double is first reduced to 15 significant digits (a float to 7), correctly rounded; the
// result is then rounded on that decimal digit string to the pattern's decimals, halves away
// from zero. Integers are exact. A negative value gets a leading '-' unless it rounds to
// zero. NaN gives "NaN", infinities "∞" and "-∞".
std::string FormatNumber(double value, std::string_view pattern);
// The same into `out`, which keeps its buffer: custom patterns on a reused string allocate
// nothing once it has held a text as long.
void FormatNumberInto(double value, std::string_view pattern, std::string& out);
std::string FormatNumber(float value, std::string_view pattern);
std::string FormatNumber(std::int64_t value, std::string_view pattern);
inline std::string FormatNumber(int value, std::string_view pattern) {
    return FormatNumber(static_cast<std::int64_t>(value), pattern);
}

// Default text of a number (what the runtime's parameterless ToString gives).
std::string FormatDefault(double value);
std::string FormatDefault(float value);

// The en-US general date-time pattern "M/d/yyyy h:mm:ss tt" ("12/23/2026 1:05:09 PM").
std::string FormatGeneralDateTime(const CalendarTime& t);
// Strict reading of that pattern (surrounding white space allowed; "AM"/"PM" in any case;
// month, day and hour may carry a leading zero). Rejects impossible dates and times.
// On failure `out` is left unchanged and false is returned; the caller logs.
bool ParseGeneralDateTime(std::string_view text, CalendarTime& out);

// An instant as local general date-time text, whole seconds (the fraction is dropped).
std::string FormatLocalDateTime(UtcMicros t);
// Local general date-time text to an instant; false (and `out` unchanged) if the text is not
// valid or names no local time.
bool ParseLocalDateTime(std::string_view text, UtcMicros& out);

}  // namespace engine
