// Date-time text as the save keeps it ("M/d/yyyy h:mm:ss tt", local time): any bytes must
// either be refused or give a calendar time that prints back to text reading the same.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/core/clock.h"
#include "engine/core/dotnet_format.h"

namespace {

bool Same(const engine::CalendarTime& a, const engine::CalendarTime& b) {
    return a.year == b.year && a.month == b.month && a.day == b.day && a.hour == b.hour &&
           a.minute == b.minute && a.second == b.second;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);

    engine::CalendarTime parsed;
    if (engine::ParseGeneralDateTime(text, parsed)) {
        const std::string printed = engine::FormatGeneralDateTime(parsed);
        engine::CalendarTime again;
        if (!engine::ParseGeneralDateTime(printed, again) || !Same(parsed, again)) std::abort();
    }

    engine::UtcMicros instant = 0;
    if (engine::ParseLocalDateTime(text, instant)) {
        // A local time in a clock change may move to the next valid one; it must still print.
        const std::string printed = engine::FormatLocalDateTime(instant);
        engine::UtcMicros again = 0;
        if (!engine::ParseLocalDateTime(printed, again)) std::abort();
    }
    return 0;
}
