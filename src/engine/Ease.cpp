/*
 * Maps a linear fraction to an eased one through a single switch, without any state. The power
 * curves share three helpers, and the bounce curves all derive from OutBounce by mirroring and
 * halving. EaseName indexes its table by the enumerator's position, so that table has to keep the
 * order of the enum in the header.
 */
#include "engine/Ease.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kBack = 1.70158f;  // the usual 10% overshoot of Back
constexpr float kBackInOut = kBack * 1.525f;
constexpr float kElastic = 2 * kPi / 3;  // period 0.3
// The sine is fed 20 t, so one period spans 4.5 / 20 = 0.225 of t.
constexpr float kElasticInOut = 2 * kPi / 4.5f;

// Four parabolas that meet at height 1. n is d squared, so the first reaches 1 at t = 1 / d; each
// later one shifts t to its own lowest point and adds that point's height. For t 0.5 the second
// applies: 0.015625 + 0.75 = 0.765625.
float OutBounce(float t) {
    constexpr float n = 7.5625f, d = 2.75f;
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

// In, Out and InOut of a power curve t^n.
float InPow(float t, int n) { return std::pow(t, static_cast<float>(n)); }
// The In curve turned half a turn about the middle: for n 2, t 0.5 gives 1 - 0.25 = 0.75.
float OutPow(float t, int n) { return 1 - std::pow(1 - t, static_cast<float>(n)); }
float InOutPow(float t, int n) {
    return t < 0.5f ? std::pow(2.0f, static_cast<float>(n - 1)) * std::pow(t, static_cast<float>(n))
                    : 1 - std::pow(-2 * t + 2, static_cast<float>(n)) / 2;
}

}  // namespace

float Evaluate(Ease ease, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    // Exact ends for every curve (Expo and Elastic only approach them).
    if (t == 0) return 0;
    // Without these two returns InExpo would start at 2^-10, about 0.001, and OutExpo would end as
    // far short of 1.
    if (t == 1) return 1;
    // clang-format off
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InQuad: return InPow(t, 2);
        case Ease::OutQuad: return OutPow(t, 2);
        case Ease::InOutQuad: return InOutPow(t, 2);
        case Ease::InCubic: return InPow(t, 3);
        case Ease::OutCubic: return OutPow(t, 3);
        case Ease::InOutCubic: return InOutPow(t, 3);
        case Ease::InQuart: return InPow(t, 4);
        case Ease::OutQuart: return OutPow(t, 4);
        case Ease::InOutQuart: return InOutPow(t, 4);
        case Ease::InQuint: return InPow(t, 5);
        case Ease::OutQuint: return OutPow(t, 5);
        case Ease::InOutQuint: return InOutPow(t, 5);
        case Ease::InSine: return 1 - std::cos(t * kPi / 2);
        case Ease::OutSine: return std::sin(t * kPi / 2);
        case Ease::InOutSine: return -(std::cos(kPi * t) - 1) / 2;
        case Ease::InExpo: return std::pow(2.0f, 10 * t - 10);
        case Ease::OutExpo: return 1 - std::pow(2.0f, -10 * t);
        case Ease::InOutExpo:
            return t < 0.5f ? std::pow(2.0f, 20 * t - 10) / 2 : (2 - std::pow(2.0f, -20 * t + 10)) / 2;
        // A quarter circle: t 0.6 gives 1 - 0.8 = 0.2.
        case Ease::InCirc: return 1 - std::sqrt(1 - t * t);
        case Ease::OutCirc: return std::sqrt(1 - (t - 1) * (t - 1));
        case Ease::InOutCirc:
            return t < 0.5f ? (1 - std::sqrt(1 - 4 * t * t)) / 2
                            : (std::sqrt(1 - (-2 * t + 2) * (-2 * t + 2)) + 1) / 2;
        // The factors differ by 1, so the curve ends at 1; it runs below 0 until t passes kBack /
        // (kBack + 1), about 0.63.
        case Ease::InBack: return (kBack + 1) * t * t * t - kBack * t * t;
        case Ease::OutBack: {
            // u runs from -1 to 0, which makes this InBack mirrored, with the overshoot above 1
            // near the end.
            float u = t - 1;
            return 1 + (kBack + 1) * u * u * u + kBack * u * u;
        }
        case Ease::InOutBack: {
            constexpr float s = kBackInOut;
            return t < 0.5f ? (2 * t) * (2 * t) * ((s + 1) * 2 * t - s) / 2
                            : ((2 * t - 2) * (2 * t - 2) * ((s + 1) * (2 * t - 2) + s) + 2) / 2;
        }
        // The 10.75 puts the sine at -1 when t is 1, so the negated product ends at 1.
        case Ease::InElastic: return -std::pow(2.0f, 10 * t - 10) * std::sin((t * 10 - 10.75f) * kElastic);
        case Ease::OutElastic: return std::pow(2.0f, -10 * t) * std::sin((t * 10 - 0.75f) * kElastic) + 1;
        // At t 0.5 the sine is -1 and the power 1, so both branches give 0.5 and join without a
        // jump.
        case Ease::InOutElastic:
            return t < 0.5f ? -(std::pow(2.0f, 20 * t - 10) * std::sin((20 * t - 11.125f) * kElasticInOut)) / 2
                            : std::pow(2.0f, -20 * t + 10) * std::sin((20 * t - 11.125f) * kElasticInOut) / 2 + 1;
        case Ease::InBounce: return 1 - OutBounce(1 - t);
        case Ease::OutBounce: return OutBounce(t);
        // Each half is OutBounce at double speed and half height: t 0.25 gives (1 - 0.765625) / 2,
        // about 0.117.
        case Ease::InOutBounce: return t < 0.5f ? (1 - OutBounce(1 - 2 * t)) / 2 : (1 + OutBounce(2 * t - 1)) / 2;
    }
    // clang-format on
    return t;
}

std::string_view EaseName(Ease ease) {
    // clang-format off
    static constexpr std::string_view kNames[] = {
        "Linear",
        "InQuad", "OutQuad", "InOutQuad",
        "InCubic", "OutCubic", "InOutCubic",
        "InQuart", "OutQuart", "InOutQuart",
        "InQuint", "OutQuint", "InOutQuint",
        "InSine", "OutSine", "InOutSine",
        "InExpo", "OutExpo", "InOutExpo",
        "InCirc", "OutCirc", "InOutCirc",
        "InBack", "OutBack", "InOutBack",
        "InElastic", "OutElastic", "InOutElastic",
        "InBounce", "OutBounce", "InOutBounce",
    };
    // clang-format on
    auto i = static_cast<size_t>(ease);
    // A value outside the enum is named "Linear", in step with Evaluate, which returns t unchanged
    // for it.
    return i < std::size(kNames) ? kNames[i] : "Linear";
}

}  // namespace engine
