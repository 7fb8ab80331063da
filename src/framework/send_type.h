#pragma once
// Message ids of the game's bus, numbered from 1 (ShowRate is 109), listed in send_type_list.def.
#include <cstdint>
#include <string_view>

namespace warden {

enum class SendType : std::int32_t {
#define WARDEN_SEND_TYPE(name, id) name = id,
#include "framework/send_type_list.def"
#undef WARDEN_SEND_TYPE
};

// How many ids there are; they run from 1 to this count without gaps (send_type.cpp checks).
constexpr int kSendTypeCount = 0
#define WARDEN_SEND_TYPE(name, id) +1
#include "framework/send_type_list.def"
#undef WARDEN_SEND_TYPE
    ;

// The id's name ("GoldChange"), or "" for a value that is no id.
std::string_view SendTypeName(SendType type);

}  // namespace warden
