/*
 * Keeps the run's seed and the shared generator as function-local statics, created on first use;
 * stream seeds derive from the run's seed at the moment of the call.
 */
#include "engine/core/random.h"

namespace engine {
namespace {
std::uint64_t& RunSeedValue() {
    static std::uint64_t seed = std::random_device{}();
    return seed;
}

// A 64-bit finaliser: nearby inputs give unrelated seeds.
std::uint64_t Mix(std::uint64_t z) {
    z += 0x9e3779b97f4a7c15ULL;
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}
}  // namespace

int RandomStream::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    // The distribution includes both ends; the guard above ensures that subtracting one cannot
    // overflow or fall below the minimum.
    std::uniform_int_distribution<int> d(minInclusive, maxExclusive - 1);
    return d(gen_);
}

float RandomStream::Range(float minInclusive, float maxInclusive) {
    if (maxInclusive <= minInclusive) return minInclusive;
    // Draw on a closed interval: 2^24 + 1 evenly spaced values including both ends.
    std::uniform_int_distribution<std::uint32_t> d(0, 1u << 24);
    // A draw of 2^23 gives t = 0.5, so Range(2.f, 4.f) returns 3.
    const double t = static_cast<double>(d(gen_)) / static_cast<double>(1u << 24);
    return static_cast<float>(minInclusive + (maxInclusive - minInclusive) * t);
}

RandomStream& Random::Shared() {
    static RandomStream gen{RunSeedValue()};
    return gen;
}

void Random::Seed(std::uint64_t seed) { Shared().Seed(seed); }

void Random::SetRunSeed(std::uint64_t seed) {
    RunSeedValue() = seed;
    Shared().Seed(seed);
}

std::uint64_t Random::RunSeed() { return RunSeedValue(); }

// Mixing the offset first breaks the symmetry of XOR: otherwise run seed 1 with offset 2 would
// match run seed 2 with offset 1.
std::uint64_t Random::StreamSeed(std::uint64_t offset) { return Mix(RunSeed() ^ Mix(offset)); }

}  // namespace engine
