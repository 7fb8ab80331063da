#pragma once
// Callbacks of the scene relays (taps, trigger reports), removable by the id Add returned.
// A call tells the subscribers the list had when it began, so a subscriber may unsubscribe
// (itself or another) while being called.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace warden {

template <typename... Args>
class SubscriberList {
public:
    using Fn = std::function<void(Args...)>;

    std::uint64_t Add(Fn fn) {
        entries_.push_back({++lastId_, std::make_shared<const Fn>(std::move(fn))});
        return lastId_;
    }
    void Remove(std::uint64_t id) {
        std::erase_if(entries_, [id](const Entry& e) { return e.id == id; });
    }
    void Invoke(Args... args) {
        // The callbacks are noted on one stack shared by nested calls, which keeps its room from
        // call to call; sharing them keeps one alive while it runs even if it is removed.
        static std::vector<std::shared_ptr<const Fn>> calling;
        const std::size_t base = calling.size();
        for (const Entry& e : entries_) calling.push_back(e.fn);
        struct Unwind {
            std::size_t base;
            ~Unwind() { calling.resize(base); }
        } unwind{base};
        const std::size_t end = calling.size();
        for (std::size_t i = base; i < end; ++i) {
            const std::shared_ptr<const Fn> fn = calling[i];  // (a nested call may move the stack)
            (*fn)(args...);
        }
    }
    size_t size() const { return entries_.size(); }

private:
    struct Entry {
        std::uint64_t id;
        std::shared_ptr<const Fn> fn;
    };
    std::vector<Entry> entries_;
    std::uint64_t lastId_ = 0;
};

}  // namespace warden
