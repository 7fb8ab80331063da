#pragma once
// The argument array of a bus message: small typed values read by position. Enumerations
// travel as their 32-bit value. Handlers read the array during the call and never keep it.
#include "engine/core/log.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

namespace engine {
class GameObject;
class Component;
}  // namespace engine

namespace warden {

class RoomInfo;
class RoomData;
class SoldierInfo;
class EnemyInfo;

using MsgArg = std::variant<std::monostate, bool, std::int32_t, std::int64_t, float, double, std::string_view,
                            RoomInfo*, RoomData*, SoldierInfo*, EnemyInfo*, engine::GameObject*, engine::Component*>;

using MsgArgs = std::span<const MsgArg>;

namespace msg_detail {
void LogBadArg(size_t index, size_t count, std::string_view wanted);
}

// The argument at `index` as T, or T's empty value (with an error line) when the array is
// shorter or holds another kind. Enumerations are read from their int value; int64 and double
// accept the narrower kinds.
template <typename T>
T Arg(MsgArgs args, size_t index) {
    if (index >= args.size()) {
        msg_detail::LogBadArg(index, args.size(), "value");
        return T{};
    }
    const MsgArg& a = args[index];
    if constexpr (std::is_enum_v<T>) {
        if (auto* v = std::get_if<std::int32_t>(&a)) return static_cast<T>(*v);
    } else if constexpr (std::is_same_v<T, std::int64_t>) {
        if (auto* v = std::get_if<std::int64_t>(&a)) return *v;
        if (auto* v = std::get_if<std::int32_t>(&a)) return *v;
    } else if constexpr (std::is_same_v<T, double>) {
        if (auto* v = std::get_if<double>(&a)) return *v;
        if (auto* v = std::get_if<float>(&a)) return *v;
        if (auto* v = std::get_if<std::int32_t>(&a)) return *v;
        if (auto* v = std::get_if<std::int64_t>(&a)) return static_cast<double>(*v);
    } else if constexpr (std::is_same_v<T, float>) {
        if (auto* v = std::get_if<float>(&a)) return *v;
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (auto* v = std::get_if<std::string_view>(&a)) return std::string(*v);
    } else {
        if (auto* v = std::get_if<T>(&a)) return *v;
    }
    msg_detail::LogBadArg(index, args.size(), typeid(T).name());
    return T{};
}

// Builds a message argument from a plain value, enumeration or pointer.
template <typename T>
MsgArg ToArg(T&& value) {
    using D = std::decay_t<T>;
    if constexpr (std::is_enum_v<D>)
        return MsgArg{static_cast<std::int32_t>(value)};
    else if constexpr (std::is_same_v<D, std::string> || std::is_same_v<D, const char*> || std::is_same_v<D, char*>)
        return MsgArg{std::string_view(value)};
    else if constexpr (std::is_same_v<D, int>)
        return MsgArg{static_cast<std::int32_t>(value)};
    else if constexpr (std::is_same_v<D, long> || std::is_same_v<D, long long>)
        return MsgArg{static_cast<std::int64_t>(value)};
    else if constexpr (std::is_pointer_v<D> && std::is_base_of_v<engine::Component, std::remove_pointer_t<D>> &&
                       !std::is_same_v<D, engine::Component*>)
        return MsgArg{static_cast<engine::Component*>(value)};
    else
        return MsgArg{std::forward<T>(value)};
}

}  // namespace warden
