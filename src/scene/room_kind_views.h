#pragma once
// The ten room kinds by NameIndex (1 hall ... 10 guard room). Each runs its own prisoners
// or staff through the hooks of RoomView; until the agents are in the scene the kinds show
// their room and panel only.
#include "scene/room_view.h"

#include <memory>

namespace warden {

class RoomHallView : public RoomView {
public:
    using RoomView::RoomView;
};
class RoomCellView : public RoomView {
public:
    using RoomView::RoomView;
};
class RoomDiningView : public RoomView {
public:
    using RoomView::RoomView;
};
class RoomKitchenView : public RoomView {
public:
    using RoomView::RoomView;
};
class RoomPlaygroundView : public RoomView {
public:
    using RoomView::RoomView;
};
class RoomCell2View : public RoomCellView {
public:
    using RoomCellView::RoomCellView;
};
class RoomBathroomView : public RoomView {
public:
    using RoomView::RoomView;
};
class RoomlaundryView : public RoomView {
public:
    using RoomView::RoomView;
};
class RoomInfirmaryView : public RoomView {
public:
    using RoomView::RoomView;
};
class RoomGuardView : public RoomView {
public:
    using RoomView::RoomView;
};

// The view class of a room kind wrapped around its scene object; nullptr for a kind
// outside 1..10.
std::unique_ptr<RoomView> MakeRoomView(int kind, engine::GameObject* itemGO);

}  // namespace warden
