/*
 * Writes the error line for Arg; the index is zero-based, so reading past a two-argument message
 * reports argument 2 of 2.
 */
#include "framework/msg_args.h"

#include <fmt/format.h>

namespace warden::msg_detail {

void LogBadArg(size_t index, size_t count, std::string_view wanted) {
    engine::Log::Error(fmt::format("message argument {} of {} is not a {}", index, count, wanted));
}

}  // namespace warden::msg_detail
