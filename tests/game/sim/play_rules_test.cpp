// The purchase rule the bot and the simulator's player share, on small room tables.
#include "../economy/economy_test_support.h"

#include "sim/play_rules.h"

#include <climits>

namespace warden::testing {
namespace {

class PlayRulesTest : public EconomyTest {};

// A level count at the very top of its range (a damaged save) leaves that room out of the
// offers instead of overflowing to the next level.
TEST_F(PlayRulesTest, ARoomAtTheLastLevelCountIsNotOffered) {
    AddDefaultPrison();
    LocalSave::SetInt("ROOM_STATE_KEY_0", static_cast<int>(ROOM_STATE::NORMAL));
    LocalSave::SetInt("ROOM_STATE_KEY_1", static_cast<int>(ROOM_STATE::NORMAL));
    LocalSave::SetInt("RoomUpgradeTime_1", INT_MAX);
    StartEconomy();
    Gold().SetGold(1e9);
    const std::optional<play_rules::Purchase> best = play_rules::BestPurchase();
    ASSERT_TRUE(best.has_value());
    EXPECT_NE(best->room, Room(1));
    EXPECT_GT(best->levels, 0);
}

}  // namespace
}  // namespace warden::testing
