#pragma once
// A stable sort in place for the short lists sorted during play (a room's few queues):
// the same order as std::stable_sort, without the buffer std::stable_sort allocates on
// every call.
#include <iterator>
#include <utility>

namespace engine {

template <typename It, typename Less>
void StableInsertionSort(It first, It last, Less less) {
    if (first == last) return;
    for (It i = std::next(first); i != last; ++i) {
        // Shift the element left past every element it is strictly less than: equal ones
        // keep their order.
        auto value = std::move(*i);
        It hole = i;
        while (hole != first) {
            It before = std::prev(hole);
            if (!less(value, *before)) break;
            *hole = std::move(*before);
            hole = before;
        }
        *hole = std::move(value);
    }
}

}  // namespace engine
