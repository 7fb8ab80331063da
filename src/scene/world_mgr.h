#pragma once
// The current world number (1..5), stored; the switch to the next or previous world and the
// per-world count of unlocked rooms (ROOM_COUNT_{world}). The world scene objects, their
// slide and gate animations are the views' side and are added with the scene.
#include "framework/msg_args.h"
#include "framework/singleton.h"

namespace warden {

class WorldMgr : public Singleton<WorldMgr> {
public:
    static constexpr int MAX_WORLD = 5;
    static constexpr float MAX_POS = 10.45f;
    static constexpr const char* WORLD_ID = "WORLD_ID";
    static constexpr const char* ROOM_COUNT = "ROOM_COUNT";

    void Init();
    void Clear() { ClearMsg(); }
    void InitMsg();
    void ClearMsg();

    int WorldID() const { return m_worldID; }
    bool IsMaxWorld() const { return m_worldID == MAX_WORLD; }
    bool IsMiniWorld() const { return m_worldID == 1; }
    // Switches to the next (right) or previous world; posts HideAllView, then WorldChange.
    void TryCreateView(bool isInit, bool isRight);
    // Unlocked-room count of a world (ROOM_COUNT_{world}).
    int RoomCount(int worldID) const;

    void OnNextWorld(MsgArgs);
    void OnPreWorld(MsgArgs);
    void OnUnlockNewRoom(MsgArgs args);
    void OnTryCreateNewRoom(MsgArgs args);
    void OnShowEnemyWinAnim(MsgArgs);
    void OnHideEnemyWinAnim(MsgArgs);

private:
    void SetWorldID(int id);
    int m_worldID = 1;
};

}  // namespace warden
