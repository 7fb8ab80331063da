#pragma once
// Reading numbers stored as text (the gold and diamond balances).
#include <string_view>

namespace warden::util {

// Parses an en-US decimal number: optional white space around it, an optional sign, digits
// with an optional '.' fraction and an optional exponent ("12", "-1.5", ".5", "3e4").
// No thousands separators, hexadecimal or named values. On failure `value` is 0, the error
// str + " Error:" + the reason is logged and false is returned.
bool TryDoubleParse(std::string_view str, double& value);

}  // namespace warden::util
