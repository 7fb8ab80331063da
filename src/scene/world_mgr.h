#pragma once
// The world views: the world scene objects ("Env/World{n}" from the pool), created on first
// visit and reused afterwards; the switch to the next or previous world with its slides; the
// count of unlocked rooms of the shown world; the gate animation. The shown world's stored
// number is the model's (WorldState); this manager loads it and changes it.
#include "economy/world_state.h"
#include "framework/msg_args.h"
#include "framework/singleton.h"

#include <map>
#include <memory>

namespace engine {
class GameObject;
}

namespace warden {

class WorldView;

class WorldMgr : public Singleton<WorldMgr> {
public:
    static constexpr int MAX_WORLD = WorldState::MAX_WORLD;
    static constexpr float MAX_POS = 10.45f;
    static constexpr const char* WORLD_ID = WorldState::WORLD_ID;
    static constexpr const char* ROOM_COUNT = "ROOM_COUNT";

    WorldMgr();
    ~WorldMgr() override;

    void Init();
    void Clear() { ClearMsg(); }
    void InitMsg();
    void ClearMsg();

    int WorldID() const { return WorldState::Instance().WorldID(); }
    bool IsMaxWorld() const { return WorldID() == MAX_WORLD; }
    bool IsMiniWorld() const { return WorldID() == 1; }
    // Switches to the next (right) or previous world; posts HideAllView, then WorldChange.
    void TryCreateView(bool isInit, bool isRight);
    // The cached view of a world, made from its template on first need; marked in use.
    // nullptr (with an error line) when the template is missing.
    WorldView* CreateView(int worldID);
    // Unlocked-room count of a world (ROOM_COUNT_{world}), whether or not it was visited.
    int RoomCount(int worldID) const;

    WorldView* CurrentWorldView() const { return currentWorldView; }
    WorldView* LastWorldView() const { return lastWorldView; }
    // The cached view whose scene object this is, or nullptr.
    WorldView* FindWorldView(const engine::GameObject* itemGO) const;
    // The cached view of a world, or nullptr when it was never visited.
    WorldView* GetWorldView(int worldID) const;
    // Ends the slides out of every world but `shown`.
    void FinishHides(const WorldView* shown);

    void OnNextWorld(MsgArgs);
    void OnPreWorld(MsgArgs);
    void OnUnlockNewRoom(MsgArgs args);
    void OnTryCreateNewRoom(MsgArgs args);
    void OnShowEnemyWinAnim(MsgArgs);
    void OnHideEnemyWinAnim(MsgArgs);

private:
    WorldView* currentWorldView = nullptr;
    WorldView* lastWorldView = nullptr;
    std::map<int, std::unique_ptr<WorldView>> worldViewDic;
};

}  // namespace warden
