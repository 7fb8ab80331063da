/*
 * Makes the residents of one cell stroll at random intervals. Update gathers time while the cell
 * is active and inhabited, then sends some residents to spots from GetRandomPoint and draws the
 * next pause. The owning room adds residents through AddPrisoner and uses Count to decide where
 * another one fits.
 */
#include "prison/room_cell_view_point.h"

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/nav/nav_world.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "prison/prisoner_view.h"

namespace warden {

CellPointView::CellPointView(int index, engine::GameObject* itemGO) : Index(index), ItemGO(itemGO) {
    engine::Transform& tr = itemGO->transform();
    for (int i = 0; i < tr.childCount(); ++i) pointList.push_back(tr.GetChild(i));
}

void CellPointView::Update() {
    if (!ItemGO->activeInHierarchy() || prisonerViewList.empty()) return;
    curWaitTime += engine::Time::deltaTime();
    if (curWaitTime < WaitTime) return;
    const int n = static_cast<int>(prisonerViewList.size());
    const int r = engine::Random::Range(1, n + 1);
    // Residents are taken in list order: with two of them, a draw of 1 moves the first and a draw
    // of 2 moves both.
    for (int i = 0; i < r; ++i) {
        engine::Transform* spot = GetRandomPoint();
        // Leaves the loop, not the method, so the timer still restarts and the error is logged
        // once per pause rather than every frame.
        if (!spot) break;
        engine::Vec3 target = spot->position();
        engine::Vec3 onFloor;
        // If no floor is found in range, the spot's own position stays the target.
        if (engine::NavWorld::Instance().SamplePosition(target, kSnapDistance, &onFloor)) target = onFloor;
        PrisonerView* prisoner = prisonerViewList[static_cast<size_t>(i)];
        prisoner->MoveToTarget(PrisonerState::Walk, target, [prisoner] { prisoner->SetState(PrisonerState::Idle); });
    }
    curWaitTime = 0.f;
    WaitTime = engine::Random::Range(kMinPause, kMaxPause);
}

void CellPointView::AddPrisoner(PrisonerView* prisoner) {
    prisonerViewList.push_back(prisoner);
    prisoner->SetState(PrisonerState::Idle);
}

engine::Transform* CellPointView::GetRandomPoint() {
    if (pointList.empty()) {
        engine::Log::Error("Point Count is null!");
        return nullptr;
    }
    // A lone spot is returned directly, since the loop below would never find a different one.
    if (pointList.size() == 1) return lastPoint = pointList.front();
    const int count = static_cast<int>(pointList.size());
    engine::Transform* spot = nullptr;
    do {
        spot = pointList[static_cast<size_t>(engine::Random::Range(0, count))];
    } while (spot == lastPoint);
    return lastPoint = spot;
}

// With one resident, cell 0 reports 2 and is full for GetLessCellPoint, while another cell reports
// 1 and takes one more.
int CellPointView::Count() const { return static_cast<int>(prisonerViewList.size()) + (Index == 0 ? 1 : 0); }

void CellPointView::ClearData() {
    prisonerViewList.clear();
    WaitTime = engine::Random::Range(kMinPause, kMaxPause);
}

}  // namespace warden
