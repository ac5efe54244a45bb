// The seeded random source. The distributions are written out here rather than taken from
// <random>, whose results differ between standard libraries; a seed must replay the same run
// everywhere the game is built.
#include "engine/time/Random.h"

namespace paw {

std::mt19937_64& Random::Engine() {
    static std::mt19937_64 engine(1);
    return engine;
}

uint64_t& Random::SeedValue() {
    static uint64_t seed = 1;
    return seed;
}

void Random::Seed(uint64_t seed) {
    SeedValue() = seed;
    Engine().seed(seed);
}

uint64_t Random::CurrentSeed() { return SeedValue(); }

int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
    // Rejection sampling keeps the result unbiased for every span.
    uint64_t limit = UINT64_MAX - UINT64_MAX % span;
    uint64_t draw;
    do {
        draw = Engine()();
    } while (draw >= limit);
    return static_cast<int>(static_cast<int64_t>(minInclusive) + static_cast<int64_t>(draw % span));
}

float Random::Value() {
    // 24 random bits over [0, 2^24] inclusive of both ends.
    uint64_t bits = Engine()() >> 40;  // 0 .. 2^24 - 1
    return static_cast<float>(static_cast<double>(bits) / static_cast<double>((1u << 24) - 1));
}

float Random::Range(float minInclusive, float maxInclusive) {
    if (maxInclusive <= minInclusive) return minInclusive;
    return minInclusive + (maxInclusive - minInclusive) * Value();
}

}  // namespace paw
