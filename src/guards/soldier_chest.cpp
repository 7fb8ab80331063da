// The chest set of the roster: nine chests opened with keys; gold, experience for an owned
// guard, and the best prize (a guard) on the ninth opening.
#include "economy/currency_mgr.h"
#include "economy/room_mgr.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "framework/send.h"
#include "framework/tool_mgr.h"
#include "guards/soldier_mgr.h"

#include <algorithm>

namespace warden {

// When chestDraw is set it replaces the random stream for these whole-number draws only; the
// weighted best-prize pick and the experience roll still use chestRandom_.
int SoldierMgr::Draw(int minInclusive, int maxExclusive) const {
    return chestDraw ? chestDraw(minInclusive, maxExclusive) : chestRandom_.Range(minInclusive, maxExclusive);
}

// Tries three pools in turn: guards not yet owned, by their own weight; then five-star guards, all
// at weight 10; then GetRandomSoldier. The two lists are reused members that must stay parallel,
// and the candidate list is shared with GetRewardUseSoldiers, so neither method may rely on its
// contents after the other has run.
SoldierInfo* SoldierMgr::GetChestBestSoldier() {
    std::vector<SoldierInfo*>& candidates = drawCandidates_;
    candidates.clear();
    std::vector<int>& weights = drawWeights_;
    weights.clear();
    for (SoldierInfo* s : soldierInfoList_) {
        if (s->IsSoldierUnlock()) continue;
        candidates.push_back(s);
        weights.push_back(s->CurRefSoldier->Weight);
    }
    if (!candidates.empty()) return ToolMgr::RandomWithWeight(candidates, weights, chestRandom_);
    for (SoldierInfo* s : soldierInfoList_) {
        if (s->CurRefSoldier->StarLevel != 5) continue;
        candidates.push_back(s);
        weights.push_back(10);
    }
    if (!candidates.empty()) return ToolMgr::RandomWithWeight(candidates, weights, chestRandom_);
    return GetRandomSoldier(false);
}

// Draws owned guards below their MaxLevel without repeats, since each pick is erased from the
// candidates. The result can be shorter than `count`, or empty when every guard in use is at its
// top level.
std::vector<SoldierInfo*> SoldierMgr::GetRewardUseSoldiers(int count) {
    std::vector<SoldierInfo*>& candidates = drawCandidates_;
    candidates.clear();
    for (SoldierInfo* s : soldierUseInfoList_) {
        if (s->SoldierLevel() < s->CurRefSoldier->MaxLevel) candidates.push_back(s);
    }
    std::vector<SoldierInfo*> picks;
    const int n = std::min(count, static_cast<int>(soldierUseInfoList_.size()));
    for (int i = 0; i < n && !candidates.empty(); ++i) {
        // The clamp keeps the index valid even if chestDraw returns a number outside the requested
        // range.
        const int at = std::clamp(Draw(0, static_cast<int>(candidates.size())), 0, static_cast<int>(candidates.size()) - 1);
        picks.push_back(candidates[static_cast<size_t>(at)]);
        candidates.erase(candidates.begin() + at);
    }
    return picks;
}

// The experience is rolled once and returned, so the amount the caller adds is the same one shown
// in StrCount.
int SoldierMgr::SetChestData(SoldierInfo* soldier, ChestReward& reward) const {
    reward.soldierInfo = soldier;
    reward.IconName = "head_" + soldier->GetIconName();
    const int v = soldier->ChestBonusExpValue(chestRandom_);
    reward.StrCount = std::to_string(v);
    return v;
}

// The best prize is fixed here, before the first chest is opened, and OpenChestReward hands out
// that same copy on the last one.
void SoldierMgr::OnSetChestData(MsgArgs) {
    KeyCount = DEFAULT_KEY_COUNT;
    OpenCount = 0;
    isRewardSoldier = false;
    BestReward = ChestReward{};
    if (SoldierInfo* best = GetChestBestSoldier()) {
        SetChestData(best, BestReward);
    } else {
        engine::Log::Warning("chest best prize has no guard");
    }
}

// Refills the keys but leaves OpenCount, isRewardSoldier and BestReward alone, so the current set
// goes on where it stood.
void SoldierMgr::OnTryRewardKey(MsgArgs) {
    KeyCount = DEFAULT_KEY_COUNT;
    Send::SendMsg(SendType::RefreshRewardChest);
}

void SoldierMgr::OnTryOpenChest(MsgArgs args) {
    if (KeyCount <= 0) return;
    const int index = Arg<std::int32_t>(args, 0);
    --KeyCount;
    // Counted before the reward is chosen, because OpenChestReward compares OpenCount as 1 for the
    // first chest.
    ++OpenCount;
    LastChestReward = OpenChestReward();
    Send::SendMsg(SendType::OpenChest, index, LastChestReward.IconName, LastChestReward.StrCount,
                  LastChestReward.soldierInfo);
}

ChestReward SoldierMgr::OpenChestReward() {
    if (OpenCount == CHEST_COUNT) {
        AddNewSoldierInfo(BestReward.soldierInfo);
        return BestReward;
    }
    const int a = Draw(0, 9);
    // At least one of the first three chests rewards a guard; later ones with a 3-in-9 chance.
    if (a < 3 || (!isRewardSoldier && OpenCount == 3)) {
        // Set before the pick is known, so a guard reward that falls back to gold still uses up
        // the third-chest guarantee.
        isRewardSoldier = true;
        const std::vector<SoldierInfo*> picks = GetRewardUseSoldiers(1);
        if (picks.empty()) {
            engine::Log::Error("Reward count Error");
            return GoldReward();
        }
        ChestReward reward;
        const int v = SetChestData(picks.front(), reward);
        picks.front()->AddExp(v);
        return reward;
    }
    return GoldReward();
}

ChestReward SoldierMgr::GoldReward() {
    // k runs from 8 to 14; at a per-second value of 100 and k = 10, the chest adds 1000 coins.
    const int k = Draw(8, 15);
    const double g = RoomMgr::Instance().GetPerSecond() * k;
    CurrencyMgr::Instance().AddCoin(g);
    return ChestReward{"Gold", ToolMgr::ACNum(g, false, 3), nullptr};
}

}  // namespace warden
