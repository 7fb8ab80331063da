#pragma once
// Creates, reuses and steps the guard figures and routes the guard messages to them. A
// figure is made the first time a guard of its model is shown and kept for reuse.
#include "engine/core/math.h"
#include "framework/msg_args.h"
#include "framework/singleton.h"

#include <memory>
#include <vector>

namespace engine {
class Transform;
}

namespace warden {

class SoldierInfo;
class SoldierView;

class SoldierViewMgr : public Singleton<SoldierViewMgr> {
public:
    static constexpr const char* kPoolPath = "Police";

    ~SoldierViewMgr() override;

    void Init();
    void Clear() { ClearMsg(); }
    void InitMsg();
    void ClearMsg();
    void Update();

    // The figure of the guard at its post: a free figure of the guard's model, else a new one
    // from the pool. nullptr when the model's template is missing.
    SoldierView* CreateView(SoldierInfo* guard, engine::Transform* post);
    SoldierView* GetViewFromInfo(const SoldierInfo* guard) const;

    void OnTrySoldierHit(MsgArgs args);
    void OnRemoveEnterEnemy(MsgArgs args);
    void OnClearSoldierState(MsgArgs);
    void OnHideAllView(MsgArgs);
    void OnSoldierHPChange(MsgArgs args);
    void OnSoldierInfoExpChange(MsgArgs args);
    void OnRefreshSoldierReliveTime(MsgArgs args);
    void OnCreateEnemyDamageTip(MsgArgs args);

    std::vector<std::unique_ptr<SoldierView>> soldierViewList;
    engine::Color colorTip{};

private:
    friend class Singleton<SoldierViewMgr>;
    SoldierViewMgr();
    SoldierView* ViewOf(MsgArgs args) const;
};

}  // namespace warden
