#pragma once
// The next goal the main screen names under the gold: the first room of the shown world that
// is not open yet and what it takes (its price, the barrier to build, the barrier's
// countdown, or the tap that opens it), or the next world once every room is open.
#include <string>
#include <vector>

namespace warden {

class RoomInfo;

struct NextGoal {
    enum class Kind { None, Unlock, Build, Building, Ready, NextWorld };
    Kind kind = Kind::None;
    // The sprite of atlas "UI" before the text.
    std::string icon;
    std::string text;
    // A gold amount (shown with a coin) or a countdown (without); empty: nothing.
    std::string price;
    bool coin = false;

    bool operator==(const NextGoal&) const = default;
};

// `rooms` are the shown world's rooms in stack order; `lastWorld` tells whether a world
// follows it.
NextGoal DescribeNextGoal(const std::vector<RoomInfo*>& rooms, bool lastWorld);
// The same into `goal`, whose texts keep their buffers (the main screen asks every second).
void DescribeNextGoal(const std::vector<RoomInfo*>& rooms, bool lastWorld, NextGoal& goal);

}  // namespace warden
