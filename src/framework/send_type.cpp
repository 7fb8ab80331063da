#include "framework/send_type.h"

#include <array>

namespace warden {
namespace {

// Names by id - 1; the check below fails the build when an id leaves a gap or repeats.
constexpr std::array<std::string_view, kSendTypeCount> kNames = {
#define WARDEN_SEND_TYPE(name, id) #name,
#include "framework/send_type_list.def"
#undef WARDEN_SEND_TYPE
};

constexpr bool IdsRunFromOne() {
    int expected = 1;
#define WARDEN_SEND_TYPE(name, id) \
    if (id != expected++) return false;
#include "framework/send_type_list.def"
#undef WARDEN_SEND_TYPE
    return true;
}
static_assert(IdsRunFromOne());

}  // namespace

std::string_view SendTypeName(SendType type) {
    const int id = static_cast<int>(type);
    return id >= 1 && id <= kSendTypeCount ? kNames[static_cast<size_t>(id - 1)] : std::string_view{};
}

}  // namespace warden
