#pragma once
// Times the offer of the speed boost: after 60 seconds of counting the flying reward is
// shown; counting starts again once it is hidden. Counting waits for the end of the
// tutorial's upgrade steps, for the guard windows to close and for an attack to end.
#include "framework/msg_args.h"
#include "framework/singleton.h"

namespace warden {

class BoostMgr : public Singleton<BoostMgr> {
public:
    static constexpr float MAX_SHOW_FLY_TIME = 60.f;

    void Init() { InitMsg(); }
    void Clear() { ClearMsg(); }
    void InitMsg();
    void ClearMsg();
    void Update();

    void OnHideFlyReward(MsgArgs);

    bool IsShowFly() const { return isShowFly_; }
    float curShowFlyTime = 0.f;

private:
    bool IsCounting() const;
    bool isShowFly_ = false;
};

}  // namespace warden
