/*
 * Runs an uprising on timers alone. InitEnemyView builds a record per attacker from EnemyMgr's
 * list, and Update carries the records through walking, striking and escaping by calling the
 * attacker and guard models directly. The models' own State and fightState choose the branch; a
 * record holds just its timers and the escape flag. Strikes of the guards arrive as TrySoldierHit
 * messages between those steps.
 */
#include "fight/headless_fight.h"

#include "economy/room_info.h"
#include "framework/send.h"
#include "guards/soldier_info.h"
#include "uprising/enemy_info.h"
#include "uprising/enemy_mgr.h"

namespace warden {
namespace {

// A missing room, a room without a guard and a fallen guard all give nullptr, so Update treats the
// three alike: the attacker heads for the exit.
SoldierInfo* LivingGuard(const EnemyInfo& e) {
    SoldierInfo* g = e.FightRoomInfo ? e.FightRoomInfo->UseSoldierInfo() : nullptr;
    return g && g->fightState != FightState::Death ? g : nullptr;
}

}  // namespace

HeadlessFight::HeadlessFight() : HeadlessFight(Timing{}) {}

HeadlessFight::HeadlessFight(Timing timing) : timing_(timing) {
    Send::RegisterMsg(SendType::InitEnemyView, BroadcastCallBack::Bind<&HeadlessFight::OnInitEnemyView>(this));
    Send::RegisterMsg(SendType::ResetEnemyPos, BroadcastCallBack::Bind<&HeadlessFight::OnResetEnemyPos>(this));
    Send::RegisterMsg(SendType::SetEnemyWinAnim, BroadcastCallBack::Bind<&HeadlessFight::OnSetEnemyWinAnim>(this));
    Send::RegisterMsg(SendType::TrySoldierHit, BroadcastCallBack::Bind<&HeadlessFight::OnTrySoldierHit>(this));
    Send::RegisterMsg(SendType::ClearAllEnemyView, BroadcastCallBack::Bind<&HeadlessFight::OnClearAllEnemyView>(this));
}

HeadlessFight::~HeadlessFight() {
    // At shutdown the Send singleton may already be gone; there is then nothing to unregister
    // from.
    if (!Send::HasInstance()) return;
    Send::UnregisterMsg(SendType::InitEnemyView, BroadcastCallBack::Bind<&HeadlessFight::OnInitEnemyView>(this));
    Send::UnregisterMsg(SendType::ResetEnemyPos, BroadcastCallBack::Bind<&HeadlessFight::OnResetEnemyPos>(this));
    Send::UnregisterMsg(SendType::SetEnemyWinAnim, BroadcastCallBack::Bind<&HeadlessFight::OnSetEnemyWinAnim>(this));
    Send::UnregisterMsg(SendType::TrySoldierHit, BroadcastCallBack::Bind<&HeadlessFight::OnTrySoldierHit>(this));
    Send::UnregisterMsg(SendType::ClearAllEnemyView, BroadcastCallBack::Bind<&HeadlessFight::OnClearAllEnemyView>(this));
}

HeadlessFight::Figure* HeadlessFight::FigureOf(const EnemyInfo* info) {
    for (Figure& f : figures_)
        if (f.info == info) return &f;
    return nullptr;
}

void HeadlessFight::OnInitEnemyView(MsgArgs) {
    figures_.clear();
    // Keeps the manager's order, which later decides which of several attackers in a room takes a
    // guard's strike.
    for (EnemyInfo* e : EnemyMgr::Instance().UseEnemyInfoList) figures_.push_back({e});
}

void HeadlessFight::OnResetEnemyPos(MsgArgs args) {
    // Rebuilding the record from its info zeroes both timers and ends an escape in one step.
    if (Figure* f = FigureOf(Arg<EnemyInfo*>(args, 0))) *f = Figure{f->info};
}

void HeadlessFight::OnSetEnemyWinAnim(MsgArgs args) {
    Figure* f = FigureOf(Arg<EnemyInfo*>(args, 0));
    if (!f) return;
    f->info->SetState(EnemyState::Hide);  // the escape run starts out of sight
    f->escaping = true;
    f->walk = 0.f;
}

void HeadlessFight::OnTrySoldierHit(MsgArgs args) {
    SoldierInfo* guard = Arg<SoldierInfo*>(args, 0);
    if (!guard) return;
    for (Figure& f : figures_) {
        // Attackers still walking in cannot be hit; with no match the strike is lost.
        if (f.info->State == EnemyState::Attack && f.info->FightRoomInfo == guard->CurRoomInfo) {
            f.info->BeATK(guard->Control, false);
            return;
        }
    }
}

void HeadlessFight::OnClearAllEnemyView(MsgArgs) { figures_.clear(); }

void HeadlessFight::Update(float dt) {
    if (figures_.empty() || EnemyMgr::Instance().FightState() != EnemyFightState::Attack) return;
    // Index loop: a strike may end the uprising and clear the figures.
    for (size_t i = 0; i < figures_.size(); ++i) {
        // This reference dangles once figures_ is cleared, so nothing reads it after HideWin, Hide
        // or ATK.
        Figure& f = figures_[i];
        EnemyInfo& e = *f.info;
        if (f.escaping) {
            f.walk += dt;
            if (f.walk >= timing_.escapeRun) {
                f.escaping = false;
                e.HideWin();
            }
            continue;
        }
        SoldierInfo* guard = LivingGuard(e);
        if (e.State == EnemyState::MoveShow) {
            // One timer serves both walks. With the defaults, a guard that falls at 1.0 s leaves
            // the attacker 1.5 s from the exit, and one that revives at 2.2 s is engaged in that
            // same step.
            f.walk += dt;
            if (guard) {
                guard->SetRun();
                if (f.walk >= timing_.walkToGuard) {
                    e.SetState(EnemyState::Attack);
                    guard->fightState = FightState::Attack;  // the attacker entered its reach
                    f.strike = 0.f;
                }
            } else if (f.walk >= timing_.walkToExit) {
                e.Hide();
            }
        } else if (e.State == EnemyState::Attack) {
            if (!guard) {
                e.SetState(EnemyState::MoveShow);  // the guard fell: walk on to the exit
                f.walk = 0.f;
                continue;
            }
            f.strike += dt;
            if (f.strike >= e.AtkTime) {
                // Carries the excess into the next strike: with AtkTime 1.0 and dt 0.3 the fourth
                // step reaches 1.2, strikes and keeps 0.2. A step strikes at most once, however
                // long dt is.
                f.strike -= e.AtkTime;
                e.ATK();
            }
        }
        if (figures_.empty()) return;
    }
}

}  // namespace warden
