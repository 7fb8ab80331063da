/*
 * Shows one guard by following its model: Update reads fightState each frame and switches the nav
 * agent, obstacle, colliders and animation to match. The zone's reports run the other way, since
 * they edit attackList and Reevaluate then writes fightState from it. SetData binds the figure to
 * a guard and a post, and ClearData returns it to the pool for another guard. Between the two, the
 * refresh methods redraw health, countdown and level badge from the model.
 */
#include "fight/soldier_view.h"

#include "actions/guard_actions.h"
#include "engine/anim/animator.h"
#include "engine/core/clock.h"
#include "engine/core/random.h"
#include "engine/nav/nav_components.h"
#include "engine/physics/colliders.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/graphic.h"
#include "fight/click_proxy.h"
#include "fight/damage_tip_proxy.h"
#include "fight/enemy_view.h"
#include "fight/enemy_view_mgr.h"
#include "fight/fight_geometry.h"
#include "fight/trigger_proxy.h"
#include "framework/co_delegator.h"
#include "framework/object_pool.h"
#include "framework/particle_mgr.h"
#include "framework/recycle_go_proxy.h"
#include "framework/send.h"
#include "framework/util.h"
#include "framework/view_bindings.h"
#include "guards/soldier_info.h"

#include <algorithm>
#include <string>

namespace warden {
namespace {

// The action is taken by value so that the coroutine frame owns it; a reference would dangle once
// the caller returns at the first suspension.
engine::Routine AfterOneFrame(std::function<void()> action) {
    co_await engine::NextFrame{};
    action();
}

}  // namespace

std::span<const ViewBinding> SoldierView::Bindings() {
    static constexpr ViewBinding kBindings[] = {
        BindPath<&SoldierView::levelUpGO>("Level Up"),
        BindPath<&SoldierView::txtTime>("Blood/imgTime/txtTime"),
        BindPath<&SoldierView::imgFill>("Blood/Fill/imgFill"),
        BindPath<&SoldierView::emojiGO>("Blood/imgEmoji"),
        BindPath<&SoldierView::damageRoot>("Blood/DamageRoot"),
        BindPath<&SoldierView::bloodGO>("Blood/Fill"),
        BindPath<&SoldierView::TimeGO>("Blood/imgTime"),
        BindPath<&SoldierView::addLevelTR>("Blood/LevelRoot"),
        BindPath<&SoldierView::effectGO>("Zone"),
    };
    return kBindings;
}

// Bind has to run first, because the emoji and zone components are looked up on the objects it
// fills in. The figure stays hidden until SetData.
SoldierView::SoldierView(engine::GameObject* itemGO) : ItemGO(itemGO), Trans(&itemGO->transform()) {
    alive_ = itemGO->lifeToken();
    Bind(this, itemGO, "Prefab/Police", Bindings());
    if (emojiGO) {
        imgEmoj = emojiGO->GetComponent<engine::Image>();
        animatorEmoj = emojiGO->GetComponent<engine::Animator>();
    }
    collider = itemGO->GetComponent<engine::CapsuleCollider>();
    navmesh = itemGO->GetComponent<engine::NavAgent>();
    meshObstacle = itemGO->GetComponent<engine::NavObstacle>();
    anim = itemGO->GetComponent<engine::Animator>();
    clickProxy = Util::AddMissingComponent<ClickProxy>(itemGO);
    if (effectGO) {
        triggerProxy = Util::AddMissingComponent<TriggerProxy>(effectGO);
        zoneCollider = effectGO->GetComponent<engine::Collider>();
    }

    // Agent and obstacle stay off until the figure moves or stands to fight.
    if (navmesh) navmesh->setEnabled(false);
    if (meshObstacle) meshObstacle->setEnabled(false);
    if (animatorEmoj) animatorEmoj->setEnabled(true);
    if (triggerProxy) {
        // The callbacks capture this, so their ids are kept for the destructor to remove.
        enterSub_ = triggerProxy->onEnter.Add([this](engine::GameObject* go) { OnZoneEnter(go); });
        leaveSub_ = triggerProxy->onLeave.Add([this](engine::GameObject* go) { OnZoneLeave(go); });
    }
    clickSub_ = clickProxy->onClick.Add([this] { OnClick(); });
    ItemGO->SetActive(false);
    Util::SetExpandActive(effectGO, true);
    Util::SetExpandActive(levelUpGO, false);
}

SoldierView::~SoldierView() {
    CancelDeathPose();
    // The token is tested first: once the scene has freed the object, even asking ItemGO whether
    // it is destroyed would read a dangling pointer.
    if (alive_.expired() || ItemGO->destroyed()) return;
    if (triggerProxy && !triggerProxy->destroyed()) {
        triggerProxy->onEnter.Remove(enterSub_);
        triggerProxy->onLeave.Remove(leaveSub_);
    }
    if (clickProxy && !clickProxy->destroyed()) clickProxy->onClick.Remove(clickSub_);
}

// The guard must be stored before the refresh calls, which return at once without one. Parenting
// with zero local position and rotation puts the figure exactly on its post, and TurnBack relies
// on that same zero rotation.
void SoldierView::SetData(SoldierInfo* guard, engine::Transform* post) {
    CancelDeathPose();
    CurSoldierInfo = guard;
    parentTR = post;
    Trans->SetParent(post, false);
    Trans->setLocalPosition({});
    Trans->setLocalRotation({});
    curEmojTime = 0.f;
    State = ItemState::Use;
    Util::SetExpandActive(emojiGO, false);
    if (meshObstacle) meshObstacle->setEnabled(false);
    RefreshHP();
    RefreshRelive();
    RefreshLevelTip();
    showEmojTime = engine::Random::Range(5.f, 8.f);
    ItemGO->SetActive(true);
    if (guard->fightState == FightState::Death) {
        // The fall is not played again: the dead pose shows from the next frame.
        AnimState = SoldierAnimState::Death;
        // AnimState was set directly, not through SetAnim, so no Death trigger fires and Update's
        // later SetAnim(Death) finds nothing to change. The routine drops its own handle first,
        // which leaves CancelDeathPose nothing to stop afterwards.
        deathPose_ = CoDelegator::Instance().Coroutine(AfterOneFrame([this] {
            deathPose_ = {};
            if (anim && IsBound()) anim->SetBool(kDeathComplete, true);
        }));
    } else {
        AnimState = SoldierAnimState::Idle;
    }
}

// Leaves no trace for the next guard: running tweens, the reach list and the dead pose flag all
// go. The agent is switched off before the figure moves under the pool.
void SoldierView::ClearData() {
    CancelDeathPose();
    AgentOff();
    parentTR = nullptr;
    fillTW.Kill();
    rotateTW.Kill();
    attackList.clear();
    if (anim) anim->SetBool(kDeathComplete, false);
    if (CurSoldierInfo) {
        // The figure is leaving the scene, so a walk home cut short counts as finished; otherwise
        // the guard would be bound again still walking.
        CurSoldierInfo->IsMoveBack = true;
        CurSoldierInfo = nullptr;
    }
    State = ItemState::None;
    AnimState = SoldierAnimState::Idle;
    Trans->SetParent(ObjectPool::Instance().PoolTrans(), true);
    ItemGO->SetActive(false);
}

void SoldierView::Update() {
    if (!IsBound()) return;
    SoldierInfo& g = *CurSoldierInfo;
    switch (g.fightState) {
        case FightState::Idle:
            SetCollidersEnabled(true);
            if (g.IsMoveBack) {
                // An agent still running here means the walk home has just ended, so this block
                // runs once per return.
                if (navmesh && navmesh->enabled()) {
                    AgentOff();
                    if (meshObstacle) meshObstacle->setEnabled(true);
                    TurnBack();
                }
                EmojiStep();
                SetAnim(SoldierAnimState::Idle);
            } else {
                // Walking back to the post after a chase.
                if (navmesh && (!navmesh->enabled() || !headingHome_)) {
                    // Also when the agent still runs after an attacker that is gone.
                    if (!navmesh->enabled()) AgentOn();
                    // Set once per walk, with headingHome_ as the marker. Arrival is tested from
                    // the next frame on, against the path to the post and not the one to the
                    // attacker.
                    if (parentTR) navmesh->SetDestination(parentTR->position());
                    headingHome_ = true;
                } else if (!navmesh || AgentArrived()) {
                    g.IsMoveBack = true;
                }
                SetAnim(SoldierAnimState::Run);
            }
            break;
        case FightState::Run:
            if (navmesh && !navmesh->enabled()) AgentOn();
            if (EnemyView* target = EnemyViewMgr::Instance().GetAttackEnemy(); target && navmesh) {
                // Renewed each frame because the attacker moves. Clearing headingHome_ makes a
                // later Idle state aim the agent at the post again.
                navmesh->SetDestination(target->Trans->position());
                headingHome_ = false;
            }
            SetAnim(SoldierAnimState::Run);
            break;
        case FightState::Attack:
            if (navmesh && navmesh->enabled()) {
                AgentOff();
                if (meshObstacle) meshObstacle->setEnabled(true);
            }
            SetAnim(SoldierAnimState::ATK);
            break;
        case FightState::Death:
            SetCollidersEnabled(false);
            if (navmesh && navmesh->enabled()) {
                AgentOff();
                if (meshObstacle) meshObstacle->setEnabled(true);
            }
            SetAnim(SoldierAnimState::Death);
            break;
        // No work here: the walk home runs under Idle with IsMoveBack false.
        case FightState::MoveBack: break;
    }
}

// Update calls this every frame, and the early return keeps a trigger from being set again while
// the state lasts. The old trigger is reset because one the animator has not yet consumed could
// fire later and pull the figure back.
void SoldierView::SetAnim(SoldierAnimState state) {
    if (AnimState == state) return;
    const SoldierAnimState old = AnimState;
    AnimState = state;
    if (state == SoldierAnimState::Idle && anim) anim->SetBool(kDeathComplete, false);
    // An emptied list makes Hit send nothing, so a guard that falls in mid-swing lands no further
    // strike.
    if (state == SoldierAnimState::Death) attackList.clear();
    if (!anim) return;
    anim->ResetTrigger(TriggerName(old));
    anim->SetTrigger(TriggerName(state));
}

// The timer advances only while the guard idles at its post. The first emoji comes 5 to 8 seconds
// after binding, later ones 8 to 11 seconds apart.
void SoldierView::EmojiStep() {
    curEmojTime += engine::Time::deltaTime();
    if (curEmojTime < showEmojTime) return;
    curEmojTime = 0.f;
    showEmojTime = engine::Random::Range(8.f, 11.f);
    Util::SetSprite(imgEmoj, "emoji" + std::to_string(engine::Random::Range(0, 5)), "UI", false);
    Util::SetExpandActive(emojiGO, true);
    if (animatorEmoj) animatorEmoj->Restart();
}

void SoldierView::TurnBack() {
    rotateTW.Kill();
    rotateTW = engine::tween::LocalRotate(*Trans, {0.f, 0.f, 0.f}, kTurnBackTime);
}

// The tween turns the local rotation, so the parent's yaw is taken off the world yaw. From the
// origin to (3, 0, 3) the world yaw is 45; under a post turned by 90 the figure gets a local yaw
// of -45.
void SoldierView::FaceTo(engine::Vec3 worldPoint) {
    rotateTW.Kill();
    const float yaw = fight_geometry::YawToward(Trans->position(), worldPoint);
    const float parentYaw = Trans->parent() ? Trans->parent()->rotation().EulerAngles().y : 0.f;
    rotateTW = engine::tween::LocalRotate(*Trans, {0.f, yaw - parentYaw, 0.f}, kFaceTime);
}

// The front of the list is the attacker that has been in reach longest; it takes the hits until it
// leaves or dies.
void SoldierView::Hit() {
    if (!IsBound() || attackList.empty()) return;
    Send::SendMsg(SendType::SoldierHit, CurSoldierInfo, attackList.front());
}

void SoldierView::CreateTipDamage(int damage, engine::Color color) {
    if (!damageRoot) return;
    engine::GameObject* go = ObjectPool::Instance().Get("Env", "txtDamage", damageRoot, true);
    if (!go) return;
    go->transform().setLocalScale({kTipScale, kTipScale, kTipScale});
    go->transform().setLocalRotation({});
    if (auto* tip = go->GetComponent<DamageTipProxy>()) tip->Show(damage, color);
}

void SoldierView::RefreshHP() {
    fillTW.Kill();
    if (!CurSoldierInfo) return;
    const SoldierInfo& g = *CurSoldierInfo;
    // 50 of 200 HP gives 0.25 and shows the bar; a full or empty one is hidden. An OriginHP of
    // zero counts as empty, which avoids dividing by it.
    const float f = g.OriginHP > 0 ? static_cast<float>(g.HP()) / static_cast<float>(g.OriginHP) : 0.f;
    Util::SetExpandActive(bloodGO, f > 0.f && f < 1.f);
    if (imgFill) fillTW = engine::tween::Fill(*imgFill, f, kFillTime);
}

void SoldierView::RefreshRelive() {
    if (!CurSoldierInfo) return;
    const bool dead = CurSoldierInfo->fightState == FightState::Death;
    Util::SetExpandActive(TimeGO, dead);
    if (dead) {
        if (txtTime) txtTime->setText(std::to_string(CurSoldierInfo->GetReliveSeconds()) + "s");
    } else {
        TurnBack();
    }
}

void SoldierView::RefreshLevelTip() {
    if (!CurSoldierInfo) return;
    Util::SetExpandActive(levelUpGO, PromoteGuardAction(CurSoldierInfo).Query().ok());
}

// Halts the agent but leaves fightState alone. If the model still says Run at the next Update,
// AgentOn starts the agent again.
void SoldierView::ClearSoldierState() {
    if (!CurSoldierInfo || !navmesh || !navmesh->enabled()) return;
    const FightState s = CurSoldierInfo->fightState;
    if (s != FightState::Run && s != FightState::Attack) return;
    navmesh->setStopped(true);
    AgentOff();
}

void SoldierView::OnZoneEnter(engine::GameObject* other) {
    if (!IsBound() || !other) return;
    // Each object is listed once, and RemoveEnemy depends on that since it erases a single entry.
    if (std::find(attackList.begin(), attackList.end(), other) == attackList.end()) attackList.push_back(other);
    const engine::Vec3 at = Trans->position();
    Send::SendMsg(SendType::EnemyEnter, other, at.x, at.y, at.z);
    Reevaluate();
}

void SoldierView::OnZoneLeave(engine::GameObject* other) {
    if (!IsBound() || !other) return;
    std::erase(attackList, other);
    Send::SendMsg(SendType::EnemyExit, other);
    Reevaluate();
}

// Unlike OnZoneLeave this sends no EnemyExit. An attacker that was not in reach changes nothing:
// going on to Reevaluate with an empty list would drop a guard still running out back to Idle.
void SoldierView::RemoveEnemy(engine::GameObject* enemy) {
    if (!IsBound()) return;
    auto it = std::find(attackList.begin(), attackList.end(), enemy);
    if (it == attackList.end()) return;
    attackList.erase(it);
    Reevaluate();
}

// Derives the state from the list: anything in reach means Attack, nothing means Idle, and Death
// is left as it is. With two attackers, losing the first turns the guard to the second while it
// keeps attacking; losing both sends it to Idle.
void SoldierView::Reevaluate() {
    if (!CurSoldierInfo) return;
    SoldierInfo& g = *CurSoldierInfo;
    if (!attackList.empty()) {
        if (g.fightState != FightState::Attack && g.fightState != FightState::Death) g.fightState = FightState::Attack;
        FaceTo(attackList.front()->transform().position());
    } else if (g.fightState != FightState::Idle && g.fightState != FightState::Death) {
        // A guard that ran out walks back from here: IsMoveBack is still false.
        g.fightState = FightState::Idle;
    }
}

void SoldierView::OnClick() {
    if (!IsBound()) return;
    SoldierInfo& g = *CurSoldierInfo;
    // TryUpgrade changes the model, so it runs only once the experience suffices, and the effects
    // below follow only its success.
    if (g.SoldierExp() < g.upgradeExp || !g.TryUpgrade()) return;
    ParticleMgr::Instance().CreateParticle(ParticleType::Upgrade, Trans->position());
    if (!addLevelTR) return;
    engine::GameObject* go = ObjectPool::Instance().Get("Police", "txtSoliderLevel", addLevelTR, true);
    if (!go) return;
    if (auto* proxy = go->GetComponent<RecycleGOProxy>())
        proxy->SetData("Level +1");
    else if (auto* label = go->GetComponent<engine::Text>())
        label->setText("Level +1");
}

void SoldierView::SetCollidersEnabled(bool on) {
    // Update asks for this every frame; comparing first avoids toggling the physics volumes when
    // nothing changed.
    if (collider && collider->enabled() != on) collider->setEnabled(on);
    if (zoneCollider && zoneCollider->enabled() != on) zoneCollider->setEnabled(on);
}

void SoldierView::AgentOff() {
    // Cleared even if the agent is already off, so that the next walk home sets its destination
    // anew.
    headingHome_ = false;
    if (navmesh && navmesh->enabled()) navmesh->setEnabled(false);
}

// The obstacle goes off before the agent comes on, and Update raises it only after AgentOff, so
// the figure does not block its own path. The stop flag is lifted because ClearSoldierState may
// have left it set.
void SoldierView::AgentOn() {
    if (meshObstacle) meshObstacle->setEnabled(false);
    if (!navmesh) return;
    navmesh->setEnabled(true);
    navmesh->setStopped(false);
}

// Needs a non-null agent, which Update checks first. While a path is being computed the distance
// says nothing yet. Having no path counts as arrived, so the guard does not run on the spot
// forever. A stopping distance of 0 is widened to 0.05, while 0.3 stays 0.3.
bool SoldierView::AgentArrived() const {
    if (navmesh->pathPending()) return false;
    return !navmesh->hasPath() || navmesh->remainingDistance() <= std::max(navmesh->stoppingDistance, 0.05f);
}

// The waiting routine captures this, so it must be stopped before the figure is rebound, released
// or destroyed. At shutdown the runner may be gone already, and then just the handle is dropped.
void SoldierView::CancelDeathPose() {
    if (deathPose_ && CoDelegator::HasInstance()) CoDelegator::Instance().StopCoroutineEx(deathPose_);
    deathPose_ = {};
}

}  // namespace warden
