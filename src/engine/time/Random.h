// Random: the game's one seeded random source. Nothing else may draw random numbers, so a seed
// and the same inputs replay a run exactly.
#pragma once

#include <cstdint>
#include <random>

namespace paw {

class Random {
public:
    static void Seed(uint64_t seed);
    static uint64_t CurrentSeed();
    /// Uniform integer in [minInclusive, maxExclusive); minInclusive when the range is empty.
    static int Range(int minInclusive, int maxExclusive);
    /// Uniform float in [minInclusive, maxInclusive].
    static float Range(float minInclusive, float maxInclusive);
    /// Uniform float in [0, 1].
    static float Value();

private:
    static std::mt19937_64& Engine();
    static uint64_t& SeedValue();
};

}  // namespace paw
