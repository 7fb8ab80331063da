#pragma once
// Places the attacker figures when an uprising starts, steps them every frame and turns scene
// events (reach, exits, hits, taps) into calls on the attacker models. Figures are kept for
// later uprisings: the j-th attacker reuses the j-th normal figure; the boss has its own.
#include "engine/core/math.h"
#include "framework/msg_args.h"
#include "framework/singleton.h"

#include <memory>
#include <vector>

namespace engine {
class GameObject;
}

namespace warden {

class EnemyInfo;
class EnemyView;

class EnemyViewMgr : public Singleton<EnemyViewMgr> {
public:
    static constexpr const char* kPoolPath = "Enemy";
    static constexpr int kModelCount = 7;

    ~EnemyViewMgr() override;

    void Init();
    void Clear() { ClearMsg(); }
    void InitMsg();
    void ClearMsg();
    void Update();

    // The first figure of the running uprising whose attacker walks in (MoveShow).
    EnemyView* GetAttackEnemy() const;
    EnemyView* GetViewFromInfo(const EnemyInfo* attacker) const;
    EnemyView* GetViewFromGO(const engine::GameObject* object) const;

    void OnInitEnemyView(MsgArgs);
    void OnSoldierHit(MsgArgs args);
    void OnEnemyEnter(MsgArgs args);
    void OnEnemyExit(MsgArgs args);
    void OnSoldierDeath(MsgArgs);
    void OnEnemyHidEnter(MsgArgs args);
    void OnEnemyWinEnter(MsgArgs args);
    void OnEnemyHPChange(MsgArgs args);
    void OnResetEnemyPos(MsgArgs args);
    void OnSetEnemyWinAnim(MsgArgs args);
    void OnEnemyInfoStateChange(MsgArgs);
    void OnEnemyBeTapCountChange(MsgArgs);
    void OnCreateSoldierDamageTip(MsgArgs args);
    void OnCreateTapTip(MsgArgs args);
    void OnClearAllEnemyView(MsgArgs);

    std::vector<std::unique_ptr<EnemyView>> itemProxyList;
    std::vector<EnemyView*> useEnemyViewList;
    std::unique_ptr<EnemyView> bossView;
    engine::Color colorSoldier{};
    engine::Color colorTap{};
    int navMeshID = 50;

private:
    friend class Singleton<EnemyViewMgr>;
    EnemyViewMgr();
    // A new figure of that model from the pool, with the next avoidance priority.
    std::unique_ptr<EnemyView> MakeView(const std::string& model);
    // A bound figure of the running uprising for an object of a message, or nullptr.
    EnemyView* BoundViewOfGO(MsgArgs args) const;
    EnemyView* BoundViewOfInfo(MsgArgs args) const;
    template <typename Fn>
    void ForEachBound(Fn fn);

    std::vector<EnemyInfo*> attackers_;  // OnInitEnemyView's working copy
};

}  // namespace warden
