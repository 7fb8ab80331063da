#include "boot/world_prebuild.h"

#include "boot/launch.h"
#include "boot/room_kind_views.h"
#include "economy/room_data.h"
#include "economy/room_info.h"
#include "economy/room_mgr.h"
#include "fight/enemy_view_mgr.h"
#include "fight/soldier_view_mgr.h"
#include "framework/object_pool.h"
#include "framework/particle_type.h"
#include "framework/ref_records.h"
#include "guards/soldier_info.h"
#include "guards/soldier_mgr.h"
#include "prison/prisoner_mgr.h"
#include "prison/room_dining_view.h"
#include "prison/room_laundry_view.h"
#include "scene/room_ui.h"
#include "scene/room_view.h"
#include "scene/room_view_mgr.h"
#include "uprising/enemy_mgr.h"

#include <algorithm>
#include <string>

namespace warden {
namespace {

// A first world with all its rooms open keeps about forty prisoners at once, and each new
// one takes one of the eight templates at random: eight of each covers that with room for
// an uneven draw. (The rooms' capacities live in their templates' points, not in the
// tables, so the count cannot be read from the room data.)
constexpr std::size_t kPrisonersPerTemplate = 8;
// A laundry sends out at most this many loads of clothes per round, a dining room seats
// this many prisoners with a plate.
constexpr std::size_t kPropsEach =
    static_cast<std::size_t>(std::max(RoomlaundryView::kMaxPerLoop, RoomDiningView::kMaxPrisonerCount));
// Damage texts of a fight: each figure's hits, about one a second each, show for about a
// second.
constexpr std::size_t kFightTips = 16;

bool HasRoomView(int kind) {
    const RoomViewMgr& views = RoomViewMgr::Instance();
    auto ofKind = [kind](const RoomView* v) { return v->Kind() == kind; };
    return std::any_of(views.roomUseViewList().begin(), views.roomUseViewList().end(), ofKind) ||
           std::any_of(views.roomWaitViewList().begin(), views.roomWaitViewList().end(), ofKind);
}

void PrebuildRooms(ObjectPool& pool) {
    if (!RoomMgr::HasInstance() || !RoomViewMgr::HasInstance()) return;
    for (const RoomInfo* room : RoomMgr::Instance().CurrentRoomInfoList()) {
        if (!room->roomData || !room->roomData->refGenerator) continue;
        const int kind = room->roomData->refGenerator->NameIndex;
        if (kind < 1 || kind > 10 || HasRoomView(kind)) continue;
        pool.Prebuild(RoomViewMgr::kPoolPath, RoomViewMgr::TemplateName(kind), 1);
    }
}

void PrebuildPrisoners(ObjectPool& pool, const WorldPrebuildCounts& counts) {
    for (int k = 1; k <= PrisonerMgr::kTemplateCount; ++k)
        pool.Prebuild(PrisonerMgr::kPoolPath, PrisonerMgr::TemplateName(k), counts.prisonersPerTemplate);
    for (const char* prop : {"clothes", "plate"}) pool.Prebuild("Env", prop, counts.propsEach);
}

void PrebuildTips(ObjectPool& pool, const WorldPrebuildCounts& counts) {
    pool.Prebuild("Room", "txtAddLevel", counts.tapTipsEach);
    pool.Prebuild("Particles", ParticleType::Click, counts.tapTipsEach);
    const std::size_t rooms = RoomMgr::HasInstance() ? RoomMgr::Instance().CurrentRoomInfoList().size() : 0;
    pool.Prebuild("Room", "txtAddGold", counts.goldTipsPerRoom * rooms);
    pool.Prebuild("Room", "txtProfit", counts.rareTipsEach);
}

void PrebuildFigures(ObjectPool& pool, const WorldPrebuildCounts& counts) {
    pool.Prebuild("Env", "txtDamage", counts.fightTips);
    pool.Prebuild(SoldierViewMgr::kPoolPath, "txtSoliderLevel", counts.rareTipsEach);
    // A guard not yet won may come out of a chest or an uprising's reward: one figure each.
    if (SoldierMgr::HasInstance())
        for (const SoldierInfo* guard : SoldierMgr::Instance().SoldierInfoList())
            if (!guard->IsSoldierUnlock()) pool.Prebuild(SoldierViewMgr::kPoolPath, guard->GetSoldierName(), 1);
    // The attacker figures are kept by their views once made: only the first uprising builds.
    if (!EnemyViewMgr::HasInstance()) return;
    const EnemyViewMgr& attackers = EnemyViewMgr::Instance();
    if (!attackers.itemProxyList.empty() || attackers.bossView) return;
    pool.Prebuild(EnemyViewMgr::kPoolPath, "EnemyBoss", 1);
    for (int m = 1; m <= EnemyViewMgr::kModelCount; ++m)
        pool.Prebuild(EnemyViewMgr::kPoolPath, "Enemy" + std::to_string(m), 1);
}

}  // namespace

WorldPrebuildCounts DefaultWorldPrebuildCounts() {
    // The click burst of an upgrade tap shows as long as its level tip.
    return {kPrisonersPerTemplate, kPropsEach, RoomUI::kLevelTipsAtOnce, RoomUI::kGoldTipsAtOnce, kFightTips,
            RoomUI::kProfitTipsAtOnce};
}

void PrebuildWorld(const WorldPrebuildCounts& counts) {
    ObjectPool& pool = ObjectPool::Instance();
    PrebuildRooms(pool);
    PrebuildTips(pool, counts);
    if (g_roomsWithPeople) PrebuildPrisoners(pool, counts);
    if (Launch::sceneFights) PrebuildFigures(pool, counts);
}

}  // namespace warden
