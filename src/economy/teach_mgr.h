#pragma once
// The guided start: the current tutorial step, stored, advanced by one per NextTeach, and the
// line the pointing hand says during each step.
#include "framework/msg_args.h"
#include "framework/singleton.h"

#include <cstdint>
#include <string_view>

namespace warden {

enum class TeachType : std::int32_t { Unlock1 = 0, UpgradeX10 = 1, Mul = 2, UpgradeX100 = 3, Unlock2 = 4, None = 5 };

class TeachMgr : public Singleton<TeachMgr> {
public:
    static constexpr const char* TEACH_KEY = "Teach_KEY";

    void Init();
    void Clear() { ClearMsg(); }
    void InitMsg();
    void ClearMsg();

    // What the hand beside the control says during `step` (empty for None).
    static std::string_view HintText(TeachType step);

    TeachType CurTeachType() const { return m_teachType; }
    void SetCurTeachType(TeachType type);  // stores and posts TeachTypeChange
    void OnNextTeach(MsgArgs);

private:
    TeachType m_teachType = TeachType::Unlock1;
};

}  // namespace warden
