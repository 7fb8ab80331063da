/*
 * Turns numbers, bools and text into strings by composite patterns such as {0,8:F2} and by
 * standard or custom numeric formats. FormatCompositeInto walks the pattern, ParseItem splits each
 * item, FormatArgument dispatches on the argument's kind, and Align pads the piece. Apart from
 * hexadecimal, finite numbers become DecimalDigits first, and rounding and layout work on those
 * digits. When a format does not apply, the helpers return false; the public functions then log an
 * error and use the raw item or the default text, so a bad pattern still yields a result.
 */
#include "engine/core/dotnet_format.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

#include "engine/core/decimal_digits.h"
#include "engine/core/log.h"

namespace engine {
using detail::DecimalDigits;

namespace {

// Significant digits a custom pattern (and F/N) sees, as the runtime has it.
constexpr int kDoubleCustomDigits = 15;
constexpr int kFloatCustomDigits = 7;
// Default text: digit count below which scientific form is never chosen.
constexpr int kDoubleGeneralDigits = 15;
constexpr int kFloatGeneralDigits = 7;
// Largest precision, alignment and argument index accepted in a pattern.
constexpr int kMaxPrecision = 999;
constexpr int kMaxAlignment = 10000;
constexpr int kMaxIndex = 999999;

const char* NonFiniteText(double v) {
    if (std::isnan(v)) return "NaN";
    return v < 0 ? "-\xE2\x88\x9E" : "\xE2\x88\x9E";  // "-∞" / "∞"
}

// ---- custom numeric patterns ----

enum class Tok { Zero, Hash, Point, Percent, Literal };

// Calls f(token, ch) for each element of a custom pattern, resolving quotes and escapes.
template <typename F>
void Tokenize(std::string_view p, F&& f) {
    // Works byte by byte, so the bytes of a UTF-8 character pass through in order as separate
    // literals. FormatCustom runs this twice over one pattern and relies on both passes giving the
    // same tokens.
    for (std::size_t i = 0; i < p.size(); ++i) {
        const char c = p[i];
        switch (c) {
            case '0': f(Tok::Zero, c); break;
            case '#': f(Tok::Hash, c); break;
            case '.': f(Tok::Point, c); break;
            case '%': f(Tok::Percent, c); break;
            case '\\':
                if (i + 1 < p.size()) f(Tok::Literal, p[++i]);
                break;
            case '\'':
            case '"': {
                std::size_t j = i + 1;
                while (j < p.size() && p[j] != c) f(Tok::Literal, p[j++]);
                // Leaves i on the closing quote, which the loop then steps over; an unclosed quote
                // makes the rest of the pattern literal.
                i = j;
                break;
            }
            default: f(Tok::Literal, c); break;
        }
    }
}

// Writes into `out` (emptied first), so a reused string keeps its buffer.
void FormatCustom(DecimalDigits n, std::string_view pattern, std::string& out) {
    // The first pass only measures. For #0.0# it finds 2 integer slots, the first zero at slot 1,
    // 2 decimal slots and the last zero at decimal 1.
    int intSlots = 0, firstZeroInt = -1, decSlots = 0, lastZeroDec = 0, percent = 0;
    bool afterPoint = false;
    Tokenize(pattern, [&](Tok t, char) {
        switch (t) {
            case Tok::Zero:
            case Tok::Hash:
                if (afterPoint) {
                    ++decSlots;
                    if (t == Tok::Zero) lastZeroDec = decSlots;
                } else {
                    if (t == Tok::Zero && firstZeroInt < 0) firstZeroInt = intSlots;
                    ++intSlots;
                }
                break;
            case Tok::Point: afterPoint = true; break;
            case Tok::Percent: ++percent; break;
            case Tok::Literal: break;
        }
    });
    // With no 0 before the point, no integer digit is forced: 0.5 in #.0 gives .5.
    if (firstZeroInt < 0) firstZeroInt = intSlots;

    // Each percent sign multiplies by 100, which moves the scale by 2; zero has to keep scale 0.
    if (!n.IsZero()) n.scale += 2 * percent;
    // The slots after the point decide how many digits survive. This must come before the widths
    // are taken, because rounding can add a digit: 9.96 in 0.0 becomes 10.0.
    n.RoundAt(n.scale + decSlots);
    const int intDigits = n.IsZero() ? 0 : std::max(n.scale, 0);
    const int width = std::max(intDigits, intSlots - firstZeroInt);
    // Decimals up to the last 0 are always shown, those after it only if the value has them: 1.5
    // in 0.0## shows one decimal, 1.25 shows two.
    const int shownDec = std::max(lastZeroDec, std::min(n.FractionDigits(), decSlots));
    // Reads the integer part as `width` characters, padded with zeros on the left: 7 in 000 has
    // width 3 and one digit, so positions 0 and 1 give 0 and position 2 gives 7.
    auto intChar = [&](int q) { return q < width - intDigits ? '0' : n.At(q - (width - intDigits)); };

    out.clear();
    out.reserve(pattern.size() + static_cast<std::size_t>(width) + 2);
    // Tested after rounding, so -0.04 in 0.0 prints 0.0 without a sign.
    if (n.negative && !n.IsZero()) out += '-';
    int slot = 0, dec = 0;
    bool pointSeen = false;
    Tokenize(pattern, [&](Tok t, char c) {
        switch (t) {
            case Tok::Zero:
            case Tok::Hash:
                if (!pointSeen) {
                    // This slot's position within the integer part; it is negative when the
                    // pattern has more slots than digits to show, and then the slot prints
                    // nothing.
                    const int pos = slot + (width - intSlots);
                    // The first slot takes the digits that the later slots have no room for: 1234
                    // in 0-00 prints 12 here, then the dash, 3 and 4.
                    if (slot == 0 && width > intSlots) {
                        for (int q = 0; q <= width - intSlots; ++q) out += intChar(q);
                    } else if (pos >= 0) {
                        out += intChar(pos);
                    }
                    ++slot;
                } else {
                    ++dec;
                    if (dec <= shownDec) out += n.At(n.scale + dec - 1);
                }
                break;
            case Tok::Point:
                if (pointSeen) break;  // only the first point counts
                pointSeen = true;
                // Without integer placeholders the integer digits go before the point.
                if (intSlots == 0)
                    for (int q = 0; q < width; ++q) out += intChar(q);
                // No point without decimals: 3 in 0.## is just 3.
                if (shownDec > 0) out += '.';
                break;
            case Tok::Percent: out += '%'; break;
            case Tok::Literal: out += c; break;
        }
    });
}

// ---- standard formats ----

struct Standard {
    char letter = 0;    // upper case
    bool lower = false; // 'x' rather than 'X'
    int precision = -1; // -1: none given
};

// A standard format is one letter and at most a few digits ("D2", "F", "x8").
bool ParseStandard(std::string_view f, Standard& s) {
    // Four characters allow a letter and three digits. Whatever fails here, such as 0.0 or F1000,
    // is taken by the callers as a custom pattern.
    if (f.empty() || f.size() > 4) return false;
    const char c = f[0];
    if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'))) return false;
    int p = -1;
    for (std::size_t i = 1; i < f.size(); ++i) {
        if (f[i] < '0' || f[i] > '9') return false;
        // Starting from -1 keeps F (no precision) apart from F0.
        p = (p < 0 ? 0 : p * 10) + (f[i] - '0');
    }
    s.letter = static_cast<char>(c >= 'a' ? c - 'a' + 'A' : c);
    s.lower = c >= 'a';
    s.precision = p;
    return p <= kMaxPrecision;
}

std::string FixedText(DecimalDigits n, int decimals, bool grouped) {
    n.RoundAt(n.scale + decimals);
    std::string out;
    if (n.negative && !n.IsZero()) out += '-';
    const int intDigits = std::max(n.scale, 0);
    if (intDigits == 0) out += '0';
    for (int i = 0; i < intDigits; ++i) {
        // A comma goes in where the number of digits left is a multiple of 3: 1234567 gets one
        // before index 1 and one before index 4.
        if (grouped && i > 0 && (intDigits - i) % 3 == 0) out += ',';
        out += n.At(i);
    }
    if (decimals > 0) {
        out += '.';
        // At gives 0 outside the digits: for 0.05 with 3 decimals the scale is -1, so indexes -1,
        // 0 and 1 give 0, 5 and 0.
        for (int k = 0; k < decimals; ++k) out += n.At(n.scale + k);
    }
    return out;
}

// General form: plain digits unless the exponent is out of [-5, maxDigits).
std::string GeneralText(const DecimalDigits& n, int maxDigits) {
    std::string out;
    // The sign is kept even for zero here, so a double -0.0 prints -0.
    if (n.negative) out += '-';
    if (n.IsZero()) return out + '0';
    // The scale is one more than the exponent: 0.0001 has scale -3 and stays plain, 0.00001 has -4
    // and prints 1E-05. With maxDigits 15, 1e14 stays plain and 1e15 prints 1E+15.
    if (n.scale > maxDigits || n.scale < -3) {
        out += n.digits[0];
        if (n.count > 1) {
            out += '.';
            out.append(n.digits + 1, static_cast<std::size_t>(n.count - 1));
        }
        const int e = n.scale - 1;
        out += e < 0 ? "E-" : "E+";
        const int a = e < 0 ? -e : e;
        if (a < 10) out += '0';
        out += std::to_string(a);
        return out;
    }
    if (n.scale > 0) {
        for (int i = 0; i < n.scale; ++i) out += n.At(i);
        if (n.count > n.scale) {
            out += '.';
            out.append(n.digits + n.scale, static_cast<std::size_t>(n.count - n.scale));
        }
    } else {
        out += "0.";
        out.append(static_cast<std::size_t>(-n.scale), '0');
        out.append(n.digits, static_cast<std::size_t>(n.count));
    }
    return out;
}

std::string HexText(std::uint64_t v, int precision, bool lower) {
    const char* digits = lower ? "0123456789abcdef" : "0123456789ABCDEF";
    char tmp[16];
    int len = 0;
    // Runs at least once so that zero gives one digit; 16 places hold all 64 bits.
    do {
        tmp[len++] = digits[v & 0xF];
        v >>= 4;
    } while (v != 0);
    std::string out;
    if (precision > len) out.append(static_cast<std::size_t>(precision - len), '0');
    for (int i = len - 1; i >= 0; --i) out += tmp[i];
    return out;
}

// Formats an integer; false when the format does not apply.
bool FormatInteger(std::uint64_t magnitude, bool negative, std::string_view format, std::string& out) {
    const DecimalDigits n = DecimalDigits::FromInteger(magnitude, negative);
    if (format.empty()) {
        // 20 is the digit count of the largest 64-bit value, so integers never turn to scientific
        // form here.
        out = GeneralText(n, 20);
        return true;
    }
    Standard s;
    if (!ParseStandard(format, s)) {
        FormatCustom(n, format, out);
        return true;
    }
    switch (s.letter) {
        case 'D': {
            // The sign is left out so that the precision counts digits only: -5 in D3 is -005.
            std::string digits = GeneralText(DecimalDigits::FromInteger(magnitude, false), 20);
            if (s.precision > static_cast<int>(digits.size()))
                digits.insert(0, static_cast<std::size_t>(s.precision) - digits.size(), '0');
            out = negative ? "-" + digits : digits;
            return true;
        }
        case 'X': {
            std::uint64_t bits = magnitude;
            if (negative) {
                // Two's complement, 32 bits wide when the value fits an int.
                bits = ~magnitude + 1;
                // -1 gives FFFFFFFF, while values below -2147483648 keep all 16 digits.
                if (magnitude <= 0x80000000ull) bits &= 0xFFFFFFFFull;
            }
            out = HexText(bits, s.precision, s.lower);
            return true;
        }
        case 'F': out = FixedText(n, s.precision < 0 ? 2 : s.precision, false); return true;
        case 'N': out = FixedText(n, s.precision < 0 ? 2 : s.precision, true); return true;
        case 'G':
        case 'R':
            if (s.precision <= 0 || s.letter == 'R') {
                out = GeneralText(n, 20);
            } else {
                DecimalDigits r = n;
                r.RoundAt(s.precision);
                // 1234 in G2 rounds to digits 12 with scale 4, above the limit of 2, and prints
                // 1.2E+03.
                out = GeneralText(r, s.precision);
            }
            return true;
        default: return false;
    }
}

// Formats a double or float; false when the format does not apply.
template <typename T>
bool FormatFloating(T value, std::string_view format, std::string& out) {
    constexpr bool kFloat = sizeof(T) == sizeof(float);
    // Rounding to this many digits hides binary noise: the double sum 0.1 + 0.2 needs 17 digits to
    // read back, but at 15 it is 0.3.
    const int customDigits = kFloat ? kFloatCustomDigits : kDoubleCustomDigits;
    const int generalDigits = kFloat ? kFloatGeneralDigits : kDoubleGeneralDigits;
    auto shortest = [&] {
        if constexpr (kFloat) return DecimalDigits::ShortestFloat(value);
        else return DecimalDigits::ShortestDouble(value);
    };
    auto rounded = [&](int significant) {
        if constexpr (kFloat) return DecimalDigits::FromFloat(value, significant);
        else return DecimalDigits::FromDouble(value, significant);
    };

    Standard s;
    const bool standard = !format.empty() && ParseStandard(format, s);
    // Refused before the check for NaN and infinity, so D and X fail for every floating value.
    if (standard && (s.letter == 'D' || s.letter == 'X')) return false;
    // The digit builders need a finite value, so a custom pattern has no say here: NaN in 0.00
    // prints NaN.
    if (!std::isfinite(value)) {
        out = NonFiniteText(static_cast<double>(value));
        return true;
    }
    if (format.empty()) {
        const DecimalDigits n = shortest();
        // Taking the larger of the two keeps long values plain: 1234567890123456 has 16 digits and
        // prints whole, while 1e15 has one and prints 1E+15.
        out = GeneralText(n, std::max(n.count, generalDigits));
        return true;
    }
    if (!standard) {
        FormatCustom(rounded(customDigits), format, out);
        return true;
    }
    switch (s.letter) {
        case 'F': out = FixedText(rounded(customDigits), s.precision < 0 ? 2 : s.precision, false); return true;
        case 'N': out = FixedText(rounded(customDigits), s.precision < 0 ? 2 : s.precision, true); return true;
        case 'G':
        case 'R':
            if (s.precision <= 0 || s.letter == 'R') {
                const DecimalDigits n = shortest();
                out = GeneralText(n, std::max(n.count, generalDigits));
            } else {
                // The digits stop at 17, but the limit for scientific form stays as requested:
                // 1e17 in G20 prints all 18 places.
                out = GeneralText(rounded(std::min(s.precision, 17)), s.precision);
            }
            return true;
        default: return false;
    }
}

bool FormatArgument(const FormatArg& a, std::string_view format, std::string& out) {
    switch (a.kind()) {
        case FormatArg::Kind::Int: {
            const std::int64_t v = a.AsInt();
            // Negating in unsigned arithmetic also works for the lowest int64, whose magnitude
            // 2^63 has no signed form.
            const std::uint64_t mag = v < 0 ? ~static_cast<std::uint64_t>(v) + 1 : static_cast<std::uint64_t>(v);
            return FormatInteger(mag, v < 0, format, out);
        }
        case FormatArg::Kind::UInt: return FormatInteger(a.AsUInt(), false, format, out);
        case FormatArg::Kind::Double: return FormatFloating(a.AsDouble(), format, out);
        case FormatArg::Kind::Float: return FormatFloating(a.AsFloat(), format, out);
        case FormatArg::Kind::Bool: out = a.AsBool() ? "True" : "False"; return true;
        case FormatArg::Kind::Text: out.assign(a.AsText()); return true;
    }
    return false;
}

bool ReadNumber(std::string_view s, std::size_t& i, int limit, int& value) {
    const std::size_t start = i;
    long long v = 0;
    while (i < s.size() && s[i] >= '0' && s[i] <= '9') {
        v = v * 10 + (s[i] - '0');
        // Checked after each digit, so v cannot overflow however long the run of digits is.
        if (v > limit) return false;
        ++i;
    }
    value = static_cast<int>(v);
    return i > start;
}

void SkipSpaces(std::string_view s, std::size_t& i) {
    while (i < s.size() && s[i] == ' ') ++i;
}

struct Item {
    int index = 0;
    int alignment = 0;  // negative: left-aligned
    std::string_view format;
};

// Reads the inside of "{...}".
bool ParseItem(std::string_view body, Item& item) {
    // Expects an index, then an optional comma and width, then an optional colon and format:
    // 0,-8:F2 gives index 0, alignment -8 and format F2. Spaces are allowed around the width but
    // not before the index.
    std::size_t i = 0;
    if (!ReadNumber(body, i, kMaxIndex, item.index)) return false;
    SkipSpaces(body, i);
    if (i < body.size() && body[i] == ',') {
        ++i;
        SkipSpaces(body, i);
        const bool left = i < body.size() && body[i] == '-';
        if (left) ++i;
        int width = 0;
        if (!ReadNumber(body, i, kMaxAlignment, width)) return false;
        item.alignment = left ? -width : width;
        SkipSpaces(body, i);
    }
    if (i < body.size()) {
        if (body[i] != ':') return false;
        item.format = body.substr(i + 1);
    }
    return true;
}

void Align(std::string& text, int alignment) {
    const std::size_t width = static_cast<std::size_t>(alignment < 0 ? -alignment : alignment);
    if (text.size() >= width) return;
    if (alignment > 0) text.insert(0, width - text.size(), ' ');
    else text.append(width - text.size(), ' ');
}

void LogPatternError(std::string_view pattern, std::string_view what) {
    std::string line = "Format \"";
    line.append(pattern).append("\": ").append(what);
    Log::Error(line);
}

}  // namespace

FormatArg& FormatArg::operator=(const FormatArg& o) {
    kind_ = o.kind_;
    switch (o.kind_) {
        case Kind::Int: i_ = o.i_; break;
        case Kind::UInt: u_ = o.u_; break;
        case Kind::Double: d_ = o.d_; break;
        case Kind::Float: f_ = o.f_; break;
        case Kind::Bool: b_ = o.b_; break;
        case Kind::Text:
            // Here text_ points at the object's own ch_. Copying the view alone would leave it
            // pointing into `o`, which may be gone first, so the character is copied and the view
            // rebuilt on this object.
            if (o.text_.data() == &o.ch_) {
                ch_ = o.ch_;
                text_ = std::string_view(&ch_, 1);
            } else {
                text_ = o.text_;
            }
            break;
    }
    return *this;
}

namespace {
// Errors do not fail the call: the faulty part is logged and copied unchanged. `piece` is passed
// in so that its buffer can be reused from item to item.
void FormatCompositeInto(std::string_view pattern, std::span<const FormatArg> args, std::string& out,
                         std::string& piece) {
    out.clear();
    std::size_t i = 0;
    while (i < pattern.size()) {
        const char c = pattern[i];
        if (c == '}') {
            if (i + 1 < pattern.size() && pattern[i + 1] == '}') {
                out += '}';
                i += 2;
                continue;
            }
            LogPatternError(pattern, "unmatched '}' at " + std::to_string(i));
            out += '}';
            ++i;
            continue;
        }
        if (c != '{') {
            out += c;
            ++i;
            continue;
        }
        if (i + 1 < pattern.size() && pattern[i + 1] == '{') {
            out += '{';
            i += 2;
            continue;
        }
        // The first closing brace ends the item, so a format cannot contain one.
        const std::size_t close = pattern.find('}', i + 1);
        if (close == std::string_view::npos) {
            LogPatternError(pattern, "unmatched '{' at " + std::to_string(i));
            out.append(pattern.substr(i));
            break;
        }
        const std::string_view raw = pattern.substr(i, close - i + 1);
        // Moved past the item before the checks, so each `continue` below resumes after it.
        i = close + 1;
        Item item;
        if (!ParseItem(raw.substr(1, raw.size() - 2), item)) {
            LogPatternError(pattern, "malformed item " + std::string(raw));
            out.append(raw);
            continue;
        }
        if (static_cast<std::size_t>(item.index) >= args.size()) {
            LogPatternError(pattern, "no argument for " + std::string(raw));
            out.append(raw);
            continue;
        }
        if (!FormatArgument(args[static_cast<std::size_t>(item.index)], item.format, piece)) {
            LogPatternError(pattern, "format \"" + std::string(item.format) + "\" does not apply to argument " +
                                         std::to_string(item.index));
            out.append(raw);
            continue;
        }
        Align(piece, item.alignment);
        out += piece;
    }
}
}  // namespace

std::string FormatComposite(std::string_view pattern, std::span<const FormatArg> args) {
    // Built in scratch strings that keep their buffers, then copied: a result that fits the
    // string's inline storage (most labels) costs no allocation at all.
    thread_local std::string scratch;
    thread_local std::string piece;
    thread_local bool busy = false;
    if (busy) {  // (a nested call, from a log line)
        // The outer call on this thread is still using scratch and piece, so this one needs its
        // own strings.
        std::string out, nestedPiece;
        FormatCompositeInto(pattern, args, out, nestedPiece);
        return out;
    }
    busy = true;
    FormatCompositeInto(pattern, args, scratch, piece);
    busy = false;
    return std::string(scratch);
}

std::string FormatNumber(double value, std::string_view pattern) {
    std::string out;
    FormatNumberInto(value, pattern, out);
    return out;
}

// `pattern` must not view the buffer of `out`, which is emptied while a custom pattern is still
// being read. The fallback's empty format is accepted for every value: 2.5 in D2 logs an error and
// gives 2.5.
void FormatNumberInto(double value, std::string_view pattern, std::string& out) {
    if (!FormatFloating(value, pattern, out)) {
        LogPatternError(pattern, "does not apply to a floating-point number");
        FormatFloating(value, {}, out);
    }
}

// Kept apart from the double version so that 0.1f prints 0.1; widened, its shortest digits would
// be 0.10000000149011612.
std::string FormatNumber(float value, std::string_view pattern) {
    std::string out;
    if (!FormatFloating(value, pattern, out)) {
        LogPatternError(pattern, "does not apply to a floating-point number");
        FormatFloating(value, {}, out);
    }
    return out;
}

std::string FormatNumber(std::int64_t value, std::string_view pattern) {
    const FormatArg arg(static_cast<long long>(value));
    std::string out;
    if (!FormatArgument(arg, pattern, out)) {
        LogPatternError(pattern, "does not apply to an integer");
        FormatArgument(arg, {}, out);
    }
    return out;
}

// An empty format cannot fail, so the result is not checked.
std::string FormatDefault(double value) {
    std::string out;
    FormatFloating(value, {}, out);
    return out;
}

std::string FormatDefault(float value) {
    std::string out;
    FormatFloating(value, {}, out);
    return out;
}

}  // namespace engine
