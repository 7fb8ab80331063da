#include "scene/world_view.h"

#include "engine/anim/animator.h"
#include "engine/scene/game_object.h"
#include "framework/local_save.h"
#include "framework/send.h"
#include "framework/util.h"
#include "framework/view_bindings.h"
#include "scene/room_view.h"
#include "scene/world_mgr.h"

namespace warden {

std::span<const ViewBinding> WorldView::Bindings() {
    static constexpr ViewBinding kBindings[] = {
        BindPath<&WorldView::roomRootTR>("RoomRoot"),
        BindPath<&WorldView::HidePointTR>("gate/Path/HidePoint"),
        BindPath<&WorldView::ShowPointTR>("gate/Path/ShowPoint"),
        BindPath<&WorldView::animGate>("gate"),
    };
    return kBindings;
}

WorldView::WorldView(engine::GameObject* itemGO, int worldID) : ItemGO(itemGO), WorldID(worldID) {
    Trans = &itemGO->transform();
    Bind(this, itemGO, "Prefab/Env/World", Bindings());
    if (!roomRootTR) {
        engine::Log::Error(itemGO->name() + " has no RoomRoot; its rooms hang on the world itself");
        roomRootTR = Trans;
    }
    m_roomCount = LocalSave::GetInt(GetSaveKey(ROOM_COUNT), 0);
}

// The completion callbacks capture this, so a running slide must end with the view.
WorldView::~WorldView() { StopSlide(); }

void WorldView::SetRoomCount(int count) {
    m_roomCount = count;
    LocalSave::SetInt(GetSaveKey(ROOM_COUNT), count);
}

void WorldView::AddRoomView(RoomView* roomView) {
    if (!roomView || !roomView->Trans) return;
    roomView->Trans->SetParent(roomRootTR, false);
    roomView->Trans->setLocalPosition(engine::Vec3::Zero());
    roomViewList.push_back(roomView);
}

void WorldView::StopSlide() {
    moveTW.Kill(false);
    moveTW = {};
}

void WorldView::Show(bool init, bool right, std::function<void()> action) {
    // Back to a world still sliding out: its hide ends now. The world change has recycled
    // its agents and marked its rooms hidden, so its views go back to the spare list and
    // are built anew, whole, once this slide ends.
    FinishHide();
    hiding_ = false;
    state_ = ItemState::Use;
    ItemGO->SetActive(true);
    if (init) {
        Trans->setPosition(engine::Vec3::Zero());
        Send::SendMsg(SendType::CreateNewWorldRoom);
        return;
    }
    StopSlide();
    Trans->setPosition({0.f, 0.f, right ? WorldMgr::MAX_POS : -WorldMgr::MAX_POS});
    const engine::Vec3 from = Trans->localPosition();
    moveTW = engine::tween::LocalMove(*Trans, {from.x, from.y, 0.f}, time);
    moveTW.OnComplete([this, done = std::move(action)] {
        moveTW = {};
        // Both slides end together; the world leaving lets go of its views first, so that
        // this world's rooms can take them.
        WorldMgr::Instance().FinishHides(this);
        if (done) done();
        Send::SendMsg(SendType::CreateNewWorldRoom);
    });
}

void WorldView::Hide(bool right) {
    StopSlide();
    hiding_ = true;
    const engine::Vec3 from = Trans->localPosition();
    moveTW = engine::tween::LocalMove(*Trans, {from.x, from.y, right ? -WorldMgr::MAX_POS : WorldMgr::MAX_POS}, time);
    moveTW.OnComplete([this] {
        moveTW = {};
        hiding_ = false;
        ClearData();
    });
}

void WorldView::FinishHide() {
    // Killing with completion runs the callback set in Hide, which clears hiding_ and calls
    // ClearData. A second call therefore finds nothing to finish.
    if (hiding_) moveTW.Kill(true);
}

void WorldView::ClearData() {
    // Each release takes the view out of the manager's list in use; this list is ours.
    for (RoomView* view : roomViewList) view->ClearData();
    roomViewList.clear();
    state_ = ItemState::None;
    ItemGO->SetActive(false);
}

void WorldView::ShowGateAnim() {
    if (animGate) animGate->SetTrigger("Show");
}

void WorldView::HideGateAnim() {
    if (animGate) animGate->SetTrigger("Idle");
}

std::string WorldView::GetSaveKey(const char* key) const { return LocalSave::Key(key, WorldID); }

}  // namespace warden
