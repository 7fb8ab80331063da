// The bot's taps on attackers during an uprising: a press and a release on the figure's
// screen position, picked by the scene's colliders like a finger's.
#include "engine/scene/camera.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/ui_input.h"
#include "fight/enemy_view.h"
#include "fight/enemy_view_mgr.h"
#include "sim/autoplay_bot.h"
#include "uprising/enemy_info.h"
#include "uprising/enemy_mgr.h"

namespace warden {
namespace {

// Half the figure's height on the floor, seen by the camera: the middle of the drawn body.
constexpr float kBodyMiddleY = 1.f;

bool Tappable(const EnemyView& v) {
    if (!v.IsBound() || !v.ItemGO->activeInHierarchy()) return false;
    const EnemyState s = v.enemyInfo->State;
    return s == EnemyState::MoveShow || s == EnemyState::Attack;
}

// Where a finger would tap the first attacker that can be tapped on the screen.
bool AttackerScreenPoint(engine::Vec2* at) {
    if (!EnemyMgr::HasInstance() || EnemyMgr::Instance().FightState() != EnemyFightState::Attack) return false;
    if (!EnemyViewMgr::HasInstance()) return false;
    engine::Camera* cam = engine::Camera::main();
    if (!cam) return false;
    const engine::Vec2 screen = engine::UiInput::Instance().screenSize();
    for (const EnemyView* v : EnemyViewMgr::Instance().useEnemyViewList) {
        if (!Tappable(*v)) continue;
        const engine::Vec3 feet = v->Trans->position();
        const engine::Vec2 p = cam->WorldToScreen({feet.x, feet.y + kBodyMiddleY, feet.z}, screen);
        if (p.x < 0.f || p.y < 0.f || p.x >= screen.x || p.y >= screen.y) continue;
        *at = p;
        return true;
    }
    return false;
}

}  // namespace

void AutoplayBot::StepFightTaps(float dt) {
    const bool fighting = EnemyMgr::HasInstance() && EnemyMgr::Instance().FightState() == EnemyFightState::Attack;
    if (!fighting) {
        inFight_ = false;
        return;
    }
    if (!inFight_) {
        inFight_ = true;
        untilFightTap_ = options_.tapReactionSeconds;
        return;
    }
    untilFightTap_ -= dt;
}

bool AutoplayBot::TapDue() const { return inFight_ && options_.tapsPerSecond > 0.f && untilFightTap_ <= 0.f; }

bool AutoplayBot::TapAttacker() {
    engine::Vec2 at;
    if (!AttackerScreenPoint(&at)) return false;
    pointer_.Tap(at);
    sceneTap_ = true;
    ++counters_.taps;
    untilFightTap_ += 1.f / options_.tapsPerSecond;
    if (untilFightTap_ < 0.f) untilFightTap_ = 0.f;  // no burst to catch up after a pause
    return true;
}

bool AutoplayBot::AttackerOnScreen() const {
    engine::Vec2 at;
    return options_.tapsPerSecond > 0.f && AttackerScreenPoint(&at);
}

}  // namespace warden
