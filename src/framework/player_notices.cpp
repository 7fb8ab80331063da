/*
 * Passes notices to replaceable handlers kept in function-local statics, which are built on first
 * use, so a handler can be set at any point of start-up; setting one replaces the previous, and an
 * empty one drops the request.
 */
#include "framework/player_notices.h"

#include <utility>

namespace warden {

PlayerNotices::TipHandler& PlayerNotices::Tip() {
    static TipHandler handler;
    return handler;
}

PlayerNotices::OfflineEarningsHandler& PlayerNotices::OfflineEarnings() {
    static OfflineEarningsHandler handler;
    return handler;
}

void PlayerNotices::ShowTip(std::string_view text) {
    if (Tip()) Tip()(text);
}

void PlayerNotices::ShowOfflineEarnings(std::int64_t seconds, double gold) {
    if (OfflineEarnings()) OfflineEarnings()(seconds, gold);
}

void PlayerNotices::SetTipHandler(TipHandler handler) { Tip() = std::move(handler); }

void PlayerNotices::SetOfflineEarningsHandler(OfflineEarningsHandler handler) {
    OfflineEarnings() = std::move(handler);
}

}  // namespace warden
