#pragma once
// The run state that gates the frame loop, and the upgrade step every room price follows.
#include "framework/enum_names.h"
#include "framework/msg_args.h"
#include "framework/singleton.h"

#include <array>
#include <cstdint>
#include <span>

namespace warden {

enum class BattleState : std::int32_t { Wait = 0, Game = 1, Pause = 2, WaitRevive = 3, GameOver = 4 };
enum class UPGRADE_TYPE : std::int32_t { X1 = 0, X10 = 1, X50 = 2, MAX = 3 };

// The step's names as the enumeration writes them (the upgrade button and the run report).
inline constexpr std::array<EnumMember<UPGRADE_TYPE>, 4> kUpgradeTypeMembers{{
    {"X1", UPGRADE_TYPE::X1},
    {"X10", UPGRADE_TYPE::X10},
    {"X50", UPGRADE_TYPE::X50},
    {"MAX", UPGRADE_TYPE::MAX},
}};
constexpr std::span<const EnumMember<UPGRADE_TYPE>> EnumMembers(UPGRADE_TYPE) { return kUpgradeTypeMembers; }

class BattleMgr : public Singleton<BattleMgr> {
public:
    void Init() { InitMsg(); }
    void Clear() { ClearMsg(); }
    void InitMsg();
    void ClearMsg();
    // Entering the main state: settle offline time, tell the player manager, run the game.
    void StartBattle();

    UPGRADE_TYPE UpgradeType() const { return m_upgradeType; }
    void SetUpgradeType(UPGRADE_TYPE type);
    void OnTryChangeUpgradeType(MsgArgs args);

    BattleState state = BattleState::Wait;
    int upgradeIndex = 0;
    static constexpr std::array<UPGRADE_TYPE, 4> upgradeList = {UPGRADE_TYPE::X1, UPGRADE_TYPE::X10, UPGRADE_TYPE::X50,
                                                                 UPGRADE_TYPE::MAX};

private:
    UPGRADE_TYPE m_upgradeType = UPGRADE_TYPE::X1;
};

}  // namespace warden
