#pragma once
// A queue point (a desk in the hall, a counter in the dining room): prisoners queue in a
// line along the scene's X axis behind the point, the front one is served for WaitTime
// seconds once it stands at the point, then it leaves through the room's MoveToHide. The
// child "worker" is the clerk or server standing there; it is shown only while the point is
// unlocked (room level tier >= Index).
#include "engine/core/math.h"
#include "framework/view_bindings.h"
#include "prison/figure_list.h"

#include <functional>
#include <span>
#include <vector>

namespace engine {
class Animator;
class GameObject;
class Transform;
}  // namespace engine

namespace warden {

class PrisonerView;
class RoomView;

class WaitPointProxy {
public:
    // The template paths it binds below its root, for Bind and the template test.
    static std::span<const ViewBinding> Bindings();
    // Runs when the service of the front prisoner starts (the dining room's serving gesture).
    using WaitAction = std::function<void(WaitPointProxy*)>;

    // Spacing of queued prisoners along X.
    static constexpr float kQueueSpacing = 0.5f;
    // Local Z of a server while serving, and while cowering in a fight.
    static constexpr float kWorkerServeZ = 1.96f;
    static constexpr float kWorkerFightZ = 2.27f;

    WaitPointProxy(int index, engine::GameObject* itemGO, RoomView* roomView, float waitTime);

    // Refreshes the unlock flag and stores the action (with one, the server stands ready).
    void SetData(WaitAction waitAction);
    // IsUnlcok = tier >= Index; the worker is shown exactly when unlocked.
    void RefreshLevel();
    // Per frame: serves the front prisoner once it stands at the point.
    void Update();
    // Queues the prisoner (ignored when already queued) facing `angle` (Euler degrees).
    void AddPrisoner(PrisonerView* prisoner, engine::Vec3 angle);
    // Takes the prisoner out of the queue, sends it out through the room, moves the rest up
    // (a prisoner not queued here changes nothing).
    void RemovePrisoner(PrisonerView* prisoner);
    // Sends every queued prisoner running out; the worker cowers.
    void Fight();
    void ResetFiht();
    // Forgets the queue (the prisoners are recycled elsewhere) and the service time.
    void ClearData();

    // Where the prisoner at place k of the queue stands.
    engine::Vec3 QueuePosition(int k) const;

    int Index = 0;
    bool IsUnlcok = false;
    engine::GameObject* ItemGO = nullptr;
    engine::Transform* Trans = nullptr;
    RoomView* roomView = nullptr;
    std::vector<PrisonerView*> prisonerViewList = ReservedFigureList();
    float curWaitTime = 0.f;
    float WaitTime = 0.f;
    // The child "worker" and its animator.
    engine::GameObject* workerGO = nullptr;
    engine::Animator* animWork = nullptr;
    WaitAction waitAction;
    engine::Vec3 tempAnle{};

private:
    // Walks the prisoner to its place and turns it to the queue's facing there.
    void WalkToPlace(PrisonerView* prisoner, int place, engine::Vec3 angle);
};

}  // namespace warden
