/*
 * Loads the two balances from the save and passes every later change through one setter each,
 * which limits the value, rounds it, stores its text and then posts a message. Balances stay
 * finite: NaN is refused and infinities become the largest double.
 */
#include "economy/currency_mgr.h"

#include "engine/core/compat/charconv.h"
#include "engine/core/dotnet_format.h"
#include "engine/core/log.h"
#include "framework/local_save.h"
#include "framework/send.h"
#include "framework/util.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

namespace warden {
namespace {

constexpr double kLargest = std::numeric_limits<double>::max();

// The capped balance is stored with 15 significant digits, which reads back just above the
// double range: a plain whole number beyond the range is that cap.
bool IsWholeNumberBeyondRange(std::string_view text) {
    if (text.empty()) return false;
    // Digits only: a sign, a decimal point or an exponent leaves the text to the ordinary parser.
    for (char c : text)
        if (c < '0' || c > '9') return false;
    double v = 0;
    return engine::compat::from_chars(text.data(), text.data() + text.size(), v).ec == std::errc::result_out_of_range;
}

// Text that does not parse, or parses to NaN, gives 0; an infinity becomes the largest finite
// amount with its sign kept.
double LoadBalance(std::string_view key, std::string_view defaultText) {
    const std::string text = LocalSave::GetString(key, defaultText);
    if (IsWholeNumberBeyondRange(text)) {
        engine::Log::Warning(std::string(key) + " is beyond the largest amount; reading it as the largest amount");
        return kLargest;
    }
    double value = 0;
    if (!Util::TryDoubleParse(text, value)) return 0.0;
    if (std::isnan(value)) return 0.0;
    return std::isinf(value) ? std::copysign(kLargest, value) : value;
}

}  // namespace

void CurrencyMgr::Init() {
    // Sets the field directly, so loading neither saves nor posts GoldChange.
    m_gold = LoadBalance(GOLD, "75");
    m_diamond = LoadBalance(DIAMOND_KEY, "0");
}

void CurrencyMgr::SetGold(double value) {
    // Has to come before the limits: comparisons with NaN are false, so it would pass both of
    // them.
    if (std::isnan(value)) {
        engine::Log::Error("Gold change is not a number; the balance stays " + engine::FormatNumber(m_gold, "0"));
        return;
    }
    if (value < 0) value = 0;
    if (value > kLargest) value = kLargest;
    // Taken after the limits but before rounding. With 30 gold, a cost of 50 gives a change of
    // -30; going from 100 to 90.6 gives -9.4 and a balance of 91.
    const double change = value - m_gold;
    m_gold = std::nearbyint(value);
    engine::FormatNumberInto(value, "0", goldText_);
    LocalSave::SetString(GOLD, goldText_);
    Send::SendMsg(SendType::GoldChange, change, m_gold);
}

void CurrencyMgr::SetDiamond(double value) {
    if (std::isnan(value)) {
        engine::Log::Error("Diamond change is not a number; the balance stays " + engine::FormatNumber(m_diamond, "0"));
        return;
    }
    // Unlike gold, a negative diamond balance is kept, and the stored text is that of the rounded
    // value.
    m_diamond = std::nearbyint(std::clamp(value, -kLargest, kLargest));
    LocalSave::SetString(DIAMOND_KEY, engine::FormatNumber(m_diamond, "0"));
    Send::SendMsg(SendType::DiamondChange);
}

}  // namespace warden
