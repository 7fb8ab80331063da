/*
 * Draws every number from a single lazily created generator, seeded from the system's random
 * device until Seed replaces its state. Engine hands out that same generator, so outside draws
 * advance the sequence too.
 */
#include "engine/core/random.h"

namespace engine {
namespace {
std::mt19937_64& Gen() {
    static std::mt19937_64 gen{std::random_device{}()};
    return gen;
}
}  // namespace

void Random::Seed(std::uint64_t seed) { Gen().seed(seed); }
std::mt19937_64& Random::Engine() { return Gen(); }

int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    // The distribution includes both ends, hence the minus one: Range(0, 3) yields 0, 1 or 2.
    std::uniform_int_distribution<int> d(minInclusive, maxExclusive - 1);
    return d(Gen());
}

float Random::Range(float minInclusive, float maxInclusive) {
    if (maxInclusive <= minInclusive) return minInclusive;
    // Draw on a closed interval: 2^24 + 1 evenly spaced values including both ends.
    std::uniform_int_distribution<std::uint32_t> d(0, 1u << 24);
    const double t = static_cast<double>(d(Gen())) / static_cast<double>(1u << 24);
    return static_cast<float>(minInclusive + (maxInclusive - minInclusive) * t);
}

float Random::Value() { return Range(0.f, 1.f); }

}  // namespace engine
