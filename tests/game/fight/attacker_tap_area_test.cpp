// A finger aimed at a walking attacker hits it: a press anywhere within a finger's reach of the
// drawn body, held for a tenth of a second while the figure walks on, is a tap on it.
#include "engine/scene/camera.h"
#include "scene/camera_view_mgr.h"
#include "services/ad_manager.h"
#include "engine/ui/ui_input.h"

#include "fight_test_support.h"

#include <gtest/gtest.h>

#include <cmath>

namespace warden {
namespace {

class AttackerTapArea : public testing::FightGame {
protected:
    struct TapCount {
        int count = 0;
        TapCount() { Send::RegisterMsg(SendType::TapEnemy, BroadcastCallBack::Bind<&TapCount::On>(this)); }
        ~TapCount() { Send::UnregisterMsg(SendType::TapEnemy, BroadcastCallBack::Bind<&TapCount::On>(this)); }
        TapCount(const TapCount&) = delete;
        TapCount& operator=(const TapCount&) = delete;
        void On(MsgArgs) { ++count; }
    };
    static engine::Vec2 BodyMiddle(const EnemyView& v) {
        const engine::Vec3 feet = v.Trans->position();
        return engine::Camera::main()->WorldToScreen({feet.x, feet.y + 1.f, feet.z}, engine::UiInput::Instance().screenSize());
    }
};

TEST_F(AttackerTapArea, PressesWithinAFingersReachOfAWalkingAttackerHitIt) {
    UnlockRooms(3);  // no guard: the attackers keep walking through the rooms
    Director().SetEnemyAttackLevel(21);  // strong enough to outlive the taps
    StartUprising();
    ASSERT_TRUE(RunUntil([] { return EnemyMgr::Instance().FightState() == EnemyFightState::Attack; }, 2.0));
    // 24 px is half a finger's width at the 540-px-wide window.
    constexpr float kReach = 24.f;
    constexpr int kHeldFrames = 6;  // a finger rests a tenth of a second
    // The advertisement that follows the unlock covers the screen first.
    ASSERT_TRUE(RunUntil([] { return !AdManager::Instance().isInterstitialPlaying(); }, 5.0));
    Frames(2);
    int tried = 0;
    for (int dir = 0; dir < 8; ++dir) {
        // The camera's flight to the room is over and an attacker walks on the screen.
        ASSERT_TRUE(RunUntil(
            [] {
                if (CameraViewMgr::Instance().IsStartFight()) return false;
                for (EnemyView* v : Attackers())
                    if (v->isMove && v->ItemGO->activeInHierarchy() && v->enemyInfo->State == EnemyState::MoveShow) return true;
                return false;
            },
            10.0));
        EnemyView* target = nullptr;
        for (EnemyView* v : Attackers())
            if (v->isMove && v->ItemGO->activeInHierarchy() && v->enemyInfo->State == EnemyState::MoveShow) target = v;
        const float angle = static_cast<float>(dir) * 0.785398f;
        const engine::Vec2 at = BodyMiddle(*target) + engine::Vec2{std::cos(angle), std::sin(angle)} * kReach;
        TapCount taps;
        engine::UiInput::Instance().PointerDown(at);
        Frames(kHeldFrames);
        engine::UiInput::Instance().PointerUp(at);
        EXPECT_EQ(taps.count, 1) << "a press " << kReach << " px from the body toward " << dir * 45 << " degrees";
        ++tried;
        Frames(2);
    }
    EXPECT_EQ(tried, 8);
}

}  // namespace
}  // namespace warden
