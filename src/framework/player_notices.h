#pragma once
// What a rule of the models shows the player, without the models knowing the windows that
// show it. The start-up code fills the handlers with the screens' windows; while a handler
// is empty (a test of the models alone), its request shows nothing.
#include <cstdint>
#include <functional>
#include <string_view>

namespace warden {

class PlayerNotices {
public:
    using TipHandler = std::function<void(std::string_view text)>;
    using OfflineEarningsHandler = std::function<void(std::int64_t seconds, double gold)>;

    // The short message of a refused action ("Not enough cash").
    static void ShowTip(std::string_view text);
    // The offline earnings on return: the seconds away and the amount on offer (0: the
    // earnings window opens with nothing to pay).
    static void ShowOfflineEarnings(std::int64_t seconds, double gold);

    static void SetTipHandler(TipHandler handler);
    static void SetOfflineEarningsHandler(OfflineEarningsHandler handler);

private:
    static TipHandler& Tip();
    static OfflineEarningsHandler& OfflineEarnings();
};

}  // namespace warden
