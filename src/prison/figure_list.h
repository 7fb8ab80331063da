#pragma once
// Lists of prisoner figures that a room keeps while they queue, walk or wait.
#include <cstddef>
#include <vector>

namespace warden {

class PrisonerView;

// An empty list with room for a crowded room, so that it does not grow (and allocate) when
// the crowd first reaches a new size in play.
inline std::vector<PrisonerView*> ReservedFigureList(std::size_t capacity = 32) {
    std::vector<PrisonerView*> list;
    list.reserve(capacity);
    return list;
}

}  // namespace warden
