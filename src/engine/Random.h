#pragma once
// The engine's random numbers: one xoshiro256** generator with our own mappings, so a seed gives the
// same draws on every platform and standard library. Main thread only.
#include <cstdint>
#include <vector>

namespace engine {

class Random {
public:
    // Restarts the generator; the same seed gives the same draws everywhere. A pending script is kept.
    static void Seed(uint64_t seed);
    // A whole number in [min, max); min when max <= min (then nothing is drawn).
    static int Range(int min, int max);
    // A number between min and max, both ends included (either order).
    static float Range(float min, float max);
    // A number in [0, 1], both ends included.
    static float Value();

    // Tests: the next draws return these values, in order, instead of the generator's (which does not
    // advance meanwhile). A scripted value is the draw's result itself, clamped into the call's range:
    // Range(int) takes its floor and clamps to [min, max - 1]; Range(float) clamps to [min, max];
    // Value() clamps to [0, 1]. Range(int) with max <= min consumes nothing. Replaces any earlier script.
    static void Script(std::vector<double> values);

    // Back to the fixed default seed, no script (the shutdown reset).
    static void Reset();
};

}  // namespace engine
