#pragma once
// The guided start: the current tutorial step, stored, advanced by one per NextTeach, and the
// line the pointing hand says during each step.
#include "framework/enum_names.h"
#include "framework/msg_args.h"
#include "framework/singleton.h"

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

namespace warden {

enum class TeachType : std::int32_t { Unlock1 = 0, UpgradeX10 = 1, Mul = 2, UpgradeX100 = 3, Unlock2 = 4, None = 5 };

inline constexpr std::array<EnumMember<TeachType>, 6> kTeachTypeMembers{{
    {"Unlock1", TeachType::Unlock1},
    {"UpgradeX10", TeachType::UpgradeX10},
    {"Mul", TeachType::Mul},
    {"UpgradeX100", TeachType::UpgradeX100},
    {"Unlock2", TeachType::Unlock2},
    {"None", TeachType::None},
}};
constexpr std::span<const EnumMember<TeachType>> EnumMembers(TeachType) { return kTeachTypeMembers; }

class TeachMgr : public Singleton<TeachMgr> {
public:
    static constexpr const char* TEACH_KEY = "Teach_KEY";

    void Init();
    void Clear() { ClearMsg(); }
    void InitMsg();
    void ClearMsg();

    // What the hand beside the control says during `step` (empty for None).
    static std::string_view HintText(TeachType step);
    // The level the first room is taken to during an upgrade step (10, then 100): the step
    // ends when it is reached, and its hint shows until then. 0 for the other steps.
    static int UpgradeGoal(TeachType step);

    TeachType CurTeachType() const { return m_teachType; }
    void SetCurTeachType(TeachType type);  // stores and posts TeachTypeChange
    void OnNextTeach(MsgArgs);

private:
    TeachType m_teachType = TeachType::Unlock1;
};

}  // namespace warden
