#pragma once
// Names of enumeration members, so reference tables can name them in cells.
// Every enumeration read from a table provides `EnumMembers(E)` in its own
// namespace (found by argument lookup) returning its name table.
#include <optional>
#include <string_view>

namespace warden {

template <class E>
struct EnumMember {
    std::string_view name;
    E value;
};

// ASCII letters compared without case; member names are plain ASCII.
constexpr bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        char x = a[i];
        char y = b[i];
        if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
        if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
        if (x != y) return false;
    }
    return true;
}

// The member whose name equals `text`, ignoring letter case.
template <class E>
std::optional<E> EnumFromName(std::string_view text) {
    for (const EnumMember<E>& member : EnumMembers(E{})) {
        if (EqualsIgnoreCase(member.name, text)) return member.value;
    }
    return std::nullopt;
}

// The member's name as declared; empty for a value that names no member.
template <class E>
std::string_view EnumName(E value) {
    for (const EnumMember<E>& member : EnumMembers(E{})) {
        if (member.value == value) return member.name;
    }
    return {};
}

}  // namespace warden
