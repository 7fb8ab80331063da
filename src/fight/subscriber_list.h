#pragma once
// Callbacks of the scene relays (taps, trigger reports), removable by the id Add returned.
// Calls go to a copy of the list, so a subscriber may unsubscribe while being called.
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace warden {

template <typename... Args>
class SubscriberList {
public:
    using Fn = std::function<void(Args...)>;

    std::uint64_t Add(Fn fn) {
        entries_.push_back({++lastId_, std::move(fn)});
        return lastId_;
    }
    void Remove(std::uint64_t id) {
        std::erase_if(entries_, [id](const Entry& e) { return e.id == id; });
    }
    void Invoke(Args... args) {
        // Taps and trigger reports are rare: a copy per call is cheap and survives nesting.
        const std::vector<Entry> calling = entries_;
        for (const Entry& e : calling) e.fn(args...);
    }
    size_t size() const { return entries_.size(); }

private:
    struct Entry {
        std::uint64_t id;
        Fn fn;
    };
    std::vector<Entry> entries_;
    std::uint64_t lastId_ = 0;
};

}  // namespace warden
