#pragma once
// The message bus. Parties register a callback (one target object and one method) per id;
// a post calls a snapshot of the id's callbacks, in registration order, synchronously.
// Callbacks registered during a post are first called by the next post; callbacks removed
// during a post are still called by the running one; nested posts run depth-first.
// Steady-state posts do not allocate: snapshots reuse one buffer per nesting depth.
#include "engine/core/compat/span.h"
#include "framework/msg_args.h"
#include "framework/send_type.h"
#include "framework/singleton.h"

#include <algorithm>
#include <array>
#include <deque>
#include <map>
#include <vector>

namespace warden {

template <typename>
struct MemberClass;
template <typename C, typename R, typename... A>
struct MemberClass<R (C::*)(A...)> {
    using type = C;
};

class BroadcastCallBack {
public:
    using Invoker = void (*)(void* target, MsgArgs args);

    BroadcastCallBack() = default;
    BroadcastCallBack(void* target, Invoker invoker) : target_(target), invoker_(invoker) {}

    // A callback to `target->*Method(MsgArgs)`. Two binds of the same target and method are equal.
    template <auto Method>
    static BroadcastCallBack Bind(typename MemberClass<decltype(Method)>::type* target) {
        using C = typename MemberClass<decltype(Method)>::type;
        return BroadcastCallBack(static_cast<void*>(target),
                                 [](void* t, MsgArgs args) { (static_cast<C*>(t)->*Method)(args); });
    }

    void operator()(MsgArgs args) const {
        if (invoker_) invoker_(target_, args);
    }
    bool operator==(const BroadcastCallBack& o) const { return target_ == o.target_ && invoker_ == o.invoker_; }
    void* target() const { return target_; }

private:
    void* target_ = nullptr;
    Invoker invoker_ = nullptr;
};

template <typename TId, typename TBus>
class BaseSend : public Singleton<TBus> {
public:
    static void BaseRegisterMsg(TId id, const BroadcastCallBack& cb) {
        auto& list = Singleton<TBus>::Instance().broadcastTable[id];
        if (std::find(list.begin(), list.end(), cb) == list.end()) list.push_back(cb);
    }
    static void BaseUnregisterMsg(TId id, const BroadcastCallBack& cb) {
        auto& table = Singleton<TBus>::Instance().broadcastTable;
        auto it = table.find(id);
        if (it == table.end()) return;
        auto& list = it->second;
        if (auto pos = std::find(list.begin(), list.end(), cb); pos != list.end()) list.erase(pos);
    }
    static void BaseSendMsg(TId id, MsgArgs args) {
        BaseSend& bus = Singleton<TBus>::Instance();
        auto it = bus.broadcastTable.find(id);
        if (it == bus.broadcastTable.end()) return;
        if (bus.depth_ >= bus.snapshots_.size()) bus.snapshots_.emplace_back();
        std::vector<BroadcastCallBack>& snapshot = bus.snapshots_[bus.depth_];
        snapshot.assign(it->second.begin(), it->second.end());
        struct Depth {
            size_t& d;
            explicit Depth(size_t& v) : d(v) { ++d; }
            ~Depth() { --d; }
        } guard(bus.depth_);
        for (size_t i = 0; i < snapshot.size(); ++i) snapshot[i](args);
    }
    // Number of callbacks registered for an id (tests and diagnostics).
    static size_t CountOf(TId id) {
        auto& table = Singleton<TBus>::Instance().broadcastTable;
        auto it = table.find(id);
        return it == table.end() ? 0 : it->second.size();
    }

    std::map<TId, std::vector<BroadcastCallBack>> broadcastTable;

private:
    // One snapshot buffer per nesting depth; a deque keeps outer buffers in place while
    // nested posts add deeper ones.
    std::deque<std::vector<BroadcastCallBack>> snapshots_;
    size_t depth_ = 0;
};

class Send : public BaseSend<SendType, Send> {
public:
    static void RegisterMsg(SendType type, const BroadcastCallBack& cb) { BaseRegisterMsg(type, cb); }
    static void UnregisterMsg(SendType type, const BroadcastCallBack& cb) { BaseUnregisterMsg(type, cb); }
    static void SendMsg(SendType type, MsgArgs args) { BaseSendMsg(type, args); }
    // A message without arguments: the shared empty array.
    static void SendMsg(SendType type) { BaseSendMsg(type, EmptyArgs()); }
    // A message with arguments built on the stack.
    template <typename A0, typename... Rest>
    static void SendMsg(SendType type, A0&& a0, Rest&&... rest) {
        const std::array<MsgArg, 1 + sizeof...(Rest)> args{ToArg(std::forward<A0>(a0)), ToArg(std::forward<Rest>(rest))...};
        BaseSendMsg(type, MsgArgs(args.data(), args.size()));
    }
    static MsgArgs EmptyArgs() {
        static const std::array<MsgArg, 0> empty{};
        return engine::compat::SpanOf(empty.data(), 0);
    }

private:
    friend class Singleton<Send>;
    Send() = default;
};

}  // namespace warden
