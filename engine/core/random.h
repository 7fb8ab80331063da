#pragma once
// Random numbers: the shared generator (one instance for the whole game, re-seedable) and
// streams of their own for draws that must neither shift nor be shifted by the shared sequence.
#include <cstdint>
#include <random>

namespace engine {

// One generator with the draws of the shared one.
class RandomStream {
public:
    explicit RandomStream(std::uint64_t seed = 0) : gen_(seed) {}
    void Seed(std::uint64_t seed) { gen_.seed(seed); }
    // Uniform integer in [minInclusive, maxExclusive); returns min when the range is empty.
    int Range(int minInclusive, int maxExclusive);
    // Uniform float in [minInclusive, maxInclusive].
    float Range(float minInclusive, float maxInclusive);
    // Uniform float in [0, 1].
    float Value() { return Range(0.f, 1.f); }
    std::mt19937_64& Engine() { return gen_; }

private:
    std::mt19937_64 gen_;
};

class Random {
public:
    // Re-seeds the shared generator only (the run's seed stays).
    static void Seed(std::uint64_t seed);
    // The run's seed: drawn from the platform once unless set. Setting it re-seeds the shared
    // generator as well; streams take theirs from it through StreamSeed.
    static void SetRunSeed(std::uint64_t seed);
    static std::uint64_t RunSeed();
    // The seed of a stream of its own: the run's seed mixed with the stream's fixed offset.
    static std::uint64_t StreamSeed(std::uint64_t offset);

    static int Range(int minInclusive, int maxExclusive) { return Shared().Range(minInclusive, maxExclusive); }
    static float Range(float minInclusive, float maxInclusive) { return Shared().Range(minInclusive, maxInclusive); }
    static float Value() { return Shared().Value(); }
    static std::mt19937_64& Engine() { return Shared().Engine(); }
    static RandomStream& Shared();
};

}  // namespace engine
