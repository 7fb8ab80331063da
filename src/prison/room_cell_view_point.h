#pragma once
// One cell of a cells room: the prisoners living there and the spots (the cell object's
// children) they stroll between. Every few seconds some of them walk to another spot.
#include "prison/figure_list.h"

#include <vector>

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace warden {

class PrisonerView;

class CellPointView {
public:
    static constexpr float kFirstPause = 2.5f;
    static constexpr float kMinPause = 2.5f;
    static constexpr float kMaxPause = 5.f;
    // Strolls end on the walkable floor nearest the spot within this distance.
    static constexpr float kSnapDistance = 2.f;

    CellPointView(int index, engine::GameObject* itemGO);

    // Per frame: after the pause, the first r (1..n) prisoners walk to random spots.
    void Update();
    // A new resident: it stands Idle where it was put.
    void AddPrisoner(PrisonerView* prisoner);
    // A random spot, never the previous one when there are two or more; nullptr (logged)
    // for a cell without spots.
    engine::Transform* GetRandomPoint();
    // Its residents as the room counts them: the first cell counts one more than it holds.
    int Count() const;
    // Forgets the residents (HideAllView recycles them) and draws a new pause.
    void ClearData();

    int Index = 0;
    engine::GameObject* ItemGO = nullptr;
    std::vector<PrisonerView*> prisonerViewList = ReservedFigureList();
    std::vector<engine::Transform*> pointList;
    engine::Transform* lastPoint = nullptr;
    float curWaitTime = 0.f;
    float WaitTime = kFirstPause;
};

}  // namespace warden
