/*
 * Turns one shared 64-bit generator into int and float draws. A draw first looks at the script
 * queue and touches the generator only when that is empty, so scripted values leave the seeded
 * sequence where it stood. Both Range overloads and Value share this state, so the order of calls
 * decides which number each one gets. Seeding leaves the script alone, while Reset replaces both.
 */
#include "engine/Random.h"

#include <algorithm>
#include <cmath>
#include <deque>

#include "engine/Shutdown.h"

namespace engine {

namespace {

constexpr uint64_t kDefaultSeed = 0x2545F4914F6CDD1DULL;

// Advances x through the reference, so the four calls in SeedWith give successive words from one
// seed.
uint64_t SplitMix64(uint64_t& x) {
    uint64_t z = (x += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

// k must be 1 to 63: with 0 the right shift would be by 64, which is undefined.
uint64_t Rotl(uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

struct State {
    uint64_t s[4] = {};
    std::deque<double> script;

    explicit State(uint64_t seed) { SeedWith(seed); }

    void SeedWith(uint64_t seed) {
        // splitmix64 spreads any seed (0 included) over the whole state, as xoshiro's authors advise.
        for (uint64_t& word : s) word = SplitMix64(seed);
    }

    // xoshiro256**
    uint64_t Next() {
        const uint64_t result = Rotl(s[1] * 5, 7) * 9;
        const uint64_t t = s[1] << 17;
        s[2] ^= s[0];
        s[3] ^= s[1];
        s[1] ^= s[2];
        s[0] ^= s[3];
        s[2] ^= t;
        s[3] = Rotl(s[3], 45);
        return result;
    }

    // Uniform in [0, span) without modulo bias (Lemire's multiply-and-reject).
    uint64_t Below(uint64_t span) {
        unsigned __int128 m = static_cast<unsigned __int128>(Next()) * span;
        auto low = static_cast<uint64_t>(m);
        // The threshold is 2^64 mod span, hence below span, so the slow modulo runs only when low
        // < span. With span 6 it is 4: a draw whose low half is 0 to 3 is repeated, which leaves
        // each result equally likely. span must not be 0.
        if (low < span) {
            const uint64_t threshold = (0 - span) % span;
            while (low < threshold) {
                m = static_cast<unsigned __int128>(Next()) * span;
                low = static_cast<uint64_t>(m);
            }
        }
        return static_cast<uint64_t>(m >> 64);
    }

    // k / (2^24 - 1) for a uniform k in [0, 2^24 - 1]: both 0 and 1 occur.
    double Unit() { return static_cast<double>(Next() >> 40) / 16777215.0; }

    bool TakeScripted(double& value) {
        if (script.empty()) return false;
        value = script.front();
        script.pop_front();
        return true;
    }
};

State& Current() {
    static State state = [] {
        RegisterShutdownHook([] { Random::Reset(); });
        return State(kDefaultSeed);
    }();
    return state;
}

}  // namespace

void Random::Seed(uint64_t seed) { Current().SeedWith(seed); }

int Random::Range(int min, int max) {
    if (max <= min) return min;
    State& st = Current();
    double scripted = 0;
    if (st.TakeScripted(scripted)) {
        const double whole = std::floor(scripted);
        if (!(whole > min)) return min;  // also NaN
        // Compared as doubles, so a huge scripted value never reaches the int cast. Range(0, 3)
        // turns 2.7 into 2 and 9 into 2.
        if (whole >= static_cast<double>(max) - 1) return max - 1;
        return static_cast<int>(whole);
    }
    // Widened first: max - min can exceed an int, as from -2000000000 to 2000000000.
    const auto span = static_cast<uint64_t>(static_cast<int64_t>(max) - min);
    return static_cast<int>(static_cast<int64_t>(min) + static_cast<int64_t>(st.Below(span)));
}

float Random::Range(float min, float max) {
    const float lo = std::min(min, max);
    const float hi = std::max(min, max);
    State& st = Current();
    double scripted = 0;
    if (st.TakeScripted(scripted)) {
        // clamp would pass NaN through, since its comparisons are false.
        if (std::isnan(scripted)) return lo;
        return std::clamp(static_cast<float>(scripted), lo, hi);
    }
    const double u = st.Unit();
    // (1 - u) * min + u * max hits both ends exactly at u = 0 and u = 1.
    const auto value = static_cast<float>((1.0 - u) * min + u * static_cast<double>(max));
    return std::clamp(value, lo, hi);
}

float Random::Value() { return Range(0.0f, 1.0f); }

void Random::Script(std::vector<double> values) { Current().script.assign(values.begin(), values.end()); }

void Random::Reset() {
    State& st = Current();
    st.SeedWith(kDefaultSeed);
    st.script.clear();
}

}  // namespace engine
