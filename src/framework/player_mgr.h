#pragma once
// The player's manager: a seam the game calls at fixed points; it holds nothing yet.
#include "framework/singleton.h"

namespace warden {

class PlayerMgr : public Singleton<PlayerMgr> {
public:
    void Init() {}
    void Clear() {}
    void InitMsg() {}
    void ClearMsg() {}
    void StartBattle() {}
    void OnUpdate() {}
};

}  // namespace warden
