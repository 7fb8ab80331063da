/*
 * Keeps the current tutorial step in memory and in local storage, and moves it on when a NextTeach
 * message arrives. Init reads and checks the stored step before it registers for that message, and
 * each later change goes through SetCurTeachType, which stores the step and then announces it.
 */
#include "economy/teach_mgr.h"

#include "engine/core/log.h"
#include "framework/local_save.h"
#include "framework/send.h"

#include <string>

namespace warden {

void TeachMgr::Init() {
    const int stored = LocalSave::GetInt(TEACH_KEY, static_cast<int>(TeachType::Unlock1));
    // Both ends are valid steps: 0 to 5 pass, while -1 or 6 would be cast to a value with no
    // enumerator.
    if (stored < static_cast<int>(TeachType::Unlock1) || stored > static_cast<int>(TeachType::None)) {
        // The rooms a replayed step would need may already be unlocked, so an unknown step
        // counts as finished rather than starting over.
        engine::Log::Warning("Teach_KEY holds " + std::to_string(stored) + ", not a tutorial step; reading it as None");
        m_teachType = TeachType::None;
    } else {
        m_teachType = static_cast<TeachType>(stored);
    }
    InitMsg();
}

void TeachMgr::InitMsg() { Send::RegisterMsg(SendType::NextTeach, BroadcastCallBack::Bind<&TeachMgr::OnNextTeach>(this)); }

void TeachMgr::ClearMsg() {
    Send::UnregisterMsg(SendType::NextTeach, BroadcastCallBack::Bind<&TeachMgr::OnNextTeach>(this));
}

void TeachMgr::SetCurTeachType(TeachType type) {
    m_teachType = type;
    // Stored before the message goes out, so a handler that reads the field or the save finds the
    // new step.
    LocalSave::SetInt(TEACH_KEY, static_cast<int>(type));
    Send::SendMsg(SendType::TeachTypeChange, type);
}

int TeachMgr::UpgradeGoal(TeachType step) {
    switch (step) {
        case TeachType::UpgradeX10: return 10;
        case TeachType::UpgradeX100: return 100;
        default: return 0;
    }
}

std::string_view TeachMgr::HintText(TeachType step) {
    switch (step) {
        case TeachType::Unlock1: return "Tap to open your first room";
        case TeachType::UpgradeX10: return "Upgrade it to level 10";
        case TeachType::Mul: return "Tap to upgrade 10 levels at a time";
        case TeachType::UpgradeX100: return "Now take it to level 100";
        case TeachType::Unlock2: return "Open the next room";
        case TeachType::None: break;
    }
    return {};
}

void TeachMgr::OnNextTeach(MsgArgs) {
    // The finished tutorial has no step after it.
    if (m_teachType == TeachType::None) return;
    // Relies on the steps having consecutive values: Unlock2 (4) plus 1 gives None (5), where the
    // check above stops.
    SetCurTeachType(static_cast<TeachType>(static_cast<int>(m_teachType) + 1));
}

}  // namespace warden
