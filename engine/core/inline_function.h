#pragma once
// A callable kept inside the object, never on the heap: std::function stores only two
// pointers' worth of captures in place and allocates for anything larger, which the
// callbacks set again and again in steady play (a figure's "when you arrive") would do
// every time. A callable that does not fit fails to compile instead of allocating.
#include <cstddef>
#include <new>
#include <type_traits>
#include <utility>

namespace engine {

template <typename Signature, std::size_t Capacity = 48>
class InlineFunction;

template <typename R, typename... Args, std::size_t Capacity>
class InlineFunction<R(Args...), Capacity> {
public:
    InlineFunction() noexcept = default;
    InlineFunction(std::nullptr_t) noexcept {}

    template <typename F>
        requires(!std::is_same_v<std::decay_t<F>, InlineFunction> && std::is_invocable_r_v<R, std::decay_t<F>&, Args...>)
    InlineFunction(F&& f) {
        using Fn = std::decay_t<F>;
        static_assert(sizeof(Fn) <= Capacity, "the callable's captures do not fit the inline storage");
        static_assert(alignof(Fn) <= alignof(std::max_align_t), "the callable is over-aligned");
        static_assert(std::is_copy_constructible_v<Fn>, "the callable must be copyable");
        ::new (static_cast<void*>(storage_)) Fn(std::forward<F>(f));
        ops_ = &kOps<Fn>;
    }

    InlineFunction(const InlineFunction& o) {
        if (o.ops_) o.ops_->copy(storage_, o.storage_);
        ops_ = o.ops_;
    }
    InlineFunction(InlineFunction&& o) noexcept {
        if (o.ops_) o.ops_->move(storage_, o.storage_);
        ops_ = o.ops_;
        o.Reset();
    }
    InlineFunction& operator=(const InlineFunction& o) {
        if (this != &o) {
            InlineFunction copy(o);
            *this = std::move(copy);
        }
        return *this;
    }
    InlineFunction& operator=(InlineFunction&& o) noexcept {
        if (this != &o) {
            Reset();
            if (o.ops_) o.ops_->move(storage_, o.storage_);
            ops_ = o.ops_;
            o.Reset();
        }
        return *this;
    }
    InlineFunction& operator=(std::nullptr_t) noexcept {
        Reset();
        return *this;
    }
    ~InlineFunction() { Reset(); }

    explicit operator bool() const noexcept { return ops_ != nullptr; }
    R operator()(Args... args) const { return ops_->call(storage_, std::forward<Args>(args)...); }

private:
    struct Ops {
        R (*call)(const void*, Args&&...);
        void (*copy)(void*, const void*);
        void (*move)(void*, void*) noexcept;
        void (*destroy)(void*) noexcept;
    };
    template <typename Fn>
    static constexpr Ops kOps = {
        [](const void* s, Args&&... args) -> R {
            return (*const_cast<Fn*>(static_cast<const Fn*>(s)))(std::forward<Args>(args)...);
        },
        [](void* d, const void* s) { ::new (d) Fn(*static_cast<const Fn*>(s)); },
        [](void* d, void* s) noexcept { ::new (d) Fn(std::move(*static_cast<Fn*>(s))); },
        [](void* s) noexcept { static_cast<Fn*>(s)->~Fn(); },
    };

    void Reset() noexcept {
        if (ops_) ops_->destroy(storage_);
        ops_ = nullptr;
    }

    alignas(std::max_align_t) mutable unsigned char storage_[Capacity];
    const Ops* ops_ = nullptr;
};

}  // namespace engine
