#pragma once
// A bounded cache of values by 64-bit key, dropping the least recently used entry when
// full. Hits and misses found in the index cost no allocation.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <list>
#include <unordered_map>
#include <utility>

namespace engine::sdl {

template <typename Value>
class LruCache {
public:
    using Release = std::function<void(Value&)>;

    LruCache(size_t limit, Release release) : limit_(limit ? limit : 1), release_(std::move(release)) {
        index_.reserve(limit_ * 2);
    }
    ~LruCache() { Clear(); }
    LruCache(const LruCache&) = delete;
    LruCache& operator=(const LruCache&) = delete;

    // The value of `key`, marked most recently used; nullptr when absent.
    Value* Find(std::uint64_t key) {
        auto it = index_.find(key);
        if (it == index_.end()) return nullptr;
        order_.splice(order_.begin(), order_, it->second);
        return &it->second->second;
    }

    // Stores a value (replacing one of the same key), evicting the oldest when full.
    Value& Put(std::uint64_t key, Value value) {
        if (auto it = index_.find(key); it != index_.end()) {
            release_(it->second->second);
            order_.erase(it->second);
            index_.erase(it);
        }
        while (order_.size() >= limit_) {
            release_(order_.back().second);
            index_.erase(order_.back().first);
            order_.pop_back();
        }
        order_.emplace_front(key, std::move(value));
        index_[key] = order_.begin();
        return order_.front().second;
    }

    void Clear() {
        for (auto& e : order_) release_(e.second);
        order_.clear();
        index_.clear();
    }

    size_t size() const { return order_.size(); }
    size_t limit() const { return limit_; }

private:
    using Entry = std::pair<std::uint64_t, Value>;
    size_t limit_;
    Release release_;
    std::list<Entry> order_;
    std::unordered_map<std::uint64_t, typename std::list<Entry>::iterator> index_;
};

// FNV-1a, for cache keys.
class KeyHash {
public:
    KeyHash& Bytes(const void* data, size_t n) {
        const auto* p = static_cast<const unsigned char*>(data);
        for (size_t i = 0; i < n; ++i) {
            h_ ^= p[i];
            h_ *= 1099511628211ull;
        }
        return *this;
    }
    template <typename T>
    KeyHash& Add(const T& v) {
        return Bytes(&v, sizeof v);
    }
    std::uint64_t value() const { return h_; }

private:
    std::uint64_t h_ = 1469598103934665603ull;
};

}  // namespace engine::sdl
