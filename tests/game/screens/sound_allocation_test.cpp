// Playing a sound in the steady state (every clip looked up and decoded once) allocates
// nothing: not the player, not the director's handlers.
#include "framework/send.h"
#include "framework/sound_mgr.h"
#include "screens/sound_director.h"

#include "counting_new.h"
#include "game/booted_game.h"

#include <array>

namespace warden::testing {
namespace {

class SoundAllocation : public BootedGame {};

TEST_F(SoundAllocation, WarmClipsPlayWithoutAllocating) {
    ASSERT_TRUE(EnterMain());
    SoundMgr& player = SoundMgr::Instance();
    SoundDirector& director = SoundDirector::Instance();
    const std::array<MsgArg, 2> gold{MsgArg{50.0}, MsgArg{1000.0}};
    const std::array<MsgArg, 1> boostEnds{MsgArg{false}};
    auto playAll = [&] {
        for (std::string_view clip : sound_clips::kEffects) player.PlaySound(clip);
        director.OnCreateAddGoldTip(Send::EmptyArgs());
        director.OnGoldChange(MsgArgs(gold.data(), gold.size()));
        director.OnSpeedBoostOpen(MsgArgs(boostEnds.data(), boostEnds.size()));
    };
    countAllocations = true;
    playAll();  // the first plays of each clip start their counts
    countAllocations = false;
    EXPECT_GT(allocations.load(), 0);  // (the counter counts)
    host->RunSeconds(0.2);
    allocations = 0;
    countAllocations = true;
    playAll();
    countAllocations = false;
    EXPECT_EQ(allocations.load(), 0);
    EXPECT_EQ(player.PlayCounts().at("tap"), 2);
}

}  // namespace
}  // namespace warden::testing
