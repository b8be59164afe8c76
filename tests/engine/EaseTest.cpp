/*
 * Pins down the easing curves purely through Evaluate and EaseName. A table of midpoints fixes
 * each curve at 0, 0.5 and 1, and further tests cover clamping, symmetry, overshoot and naming.
 * The table size check and the mirror test both depend on the numeric order of the enumerators:
 * Linear first, then In, Out and InOut of one family after another, ending with InOutBounce.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/Ease.h"

using namespace engine;

namespace {

struct Midpoint {
    Ease ease;
    float half;  // f(0.5)
};

// f(0.5) of each standard curve, worked out by hand from its formula.
// clang-format off
constexpr Midpoint kMidpoints[] = {
    {Ease::Linear, 0.5f},
    {Ease::InQuad, 0.25f},        {Ease::OutQuad, 0.75f},      {Ease::InOutQuad, 0.5f},
    {Ease::InCubic, 0.125f},      {Ease::OutCubic, 0.875f},    {Ease::InOutCubic, 0.5f},
    {Ease::InQuart, 0.0625f},     {Ease::OutQuart, 0.9375f},   {Ease::InOutQuart, 0.5f},
    {Ease::InQuint, 0.03125f},    {Ease::OutQuint, 0.96875f},  {Ease::InOutQuint, 0.5f},
    {Ease::InSine, 0.2928932f},   {Ease::OutSine, 0.7071068f}, {Ease::InOutSine, 0.5f},
    {Ease::InExpo, 0.03125f},     {Ease::OutExpo, 0.96875f},   {Ease::InOutExpo, 0.5f},
    {Ease::InCirc, 0.1339746f},   {Ease::OutCirc, 0.8660254f}, {Ease::InOutCirc, 0.5f},
    {Ease::InBack, -0.0876975f},  {Ease::OutBack, 1.0876975f}, {Ease::InOutBack, 0.5f},
    {Ease::InElastic, -0.015625f}, {Ease::OutElastic, 1.015625f}, {Ease::InOutElastic, 0.5f},
    {Ease::InBounce, 0.234375f},  {Ease::OutBounce, 0.765625f}, {Ease::InOutBounce, 0.5f},
};
// clang-format on

}  // namespace

TEST(Ease, EveryCurveStartsAtZeroEndsAtOneAndHasItsMidpoint) {
    // Linear plus ten families of three makes 31 rows. Only the count is checked, so a row entered
    // twice would hide a missing curve.
    EXPECT_EQ(std::size(kMidpoints), static_cast<size_t>(Ease::InOutBounce) + 1) << "a curve is missing";
    for (const auto& c : kMidpoints) {
        SCOPED_TRACE(std::string(EaseName(c.ease)));
        // The ends are compared exactly, so a curve may not stop a rounding error short of its
        // target; only the midpoint gets a tolerance.
        EXPECT_EQ(Evaluate(c.ease, 0), 0.0f);
        EXPECT_EQ(Evaluate(c.ease, 1), 1.0f);
        EXPECT_NEAR(Evaluate(c.ease, 0.5f), c.half, 1e-5f);
    }
}

TEST(Ease, InputOutsideTheUnitRangeIsClamped) {
    // OutBack passes 1 inside the unit range, so a clamp on the result instead of the input would
    // spoil the curve itself.
    EXPECT_EQ(Evaluate(Ease::OutBack, -0.5f), 0.0f);
    EXPECT_EQ(Evaluate(Ease::OutBack, 1.5f), 1.0f);
}

TEST(Ease, InIsTheMirrorOfOut) {
    // In(t) = 1 - Out(1 - t) for every family.
    for (int f = 0; f < 10; ++f) {
        // f = 0 gives values 1 and 2, InQuad and OutQuad; f = 9 gives 28 and 29, InBounce and
        // OutBounce. For InQuad at 0.3: 0.09 = 1 - 0.91.
        auto in = static_cast<Ease>(1 + 3 * f), out = static_cast<Ease>(2 + 3 * f);
        SCOPED_TRACE(std::string(EaseName(in)));
        for (float t : {0.1f, 0.3f, 0.7f, 0.9f})
            EXPECT_NEAR(Evaluate(in, t), 1 - Evaluate(out, 1 - t), 1e-5f);
    }
}

TEST(Ease, BackAndElasticOvershootOthersStayInRange) {
    struct Range {
        // Starting at 0 and 1 means the range can only widen: a curve that never overshoots
        // reports exactly 0 and 1.
        float lo = 0, hi = 1;
    };
    auto rangeOf = [](Ease e) {
        Range r;
        for (int i = 0; i <= 1000; ++i) {
            float v = Evaluate(e, i / 1000.0f);
            r.lo = std::min(r.lo, v);
            r.hi = std::max(r.hi, v);
        }
        return r;
    };
    // Back pulls back about 10% before or past the end.
    EXPECT_NEAR(rangeOf(Ease::InBack).lo, -0.1f, 0.002f);
    EXPECT_NEAR(rangeOf(Ease::OutBack).hi, 1.1f, 0.002f);
    EXPECT_LT(rangeOf(Ease::InOutBack).lo, -0.05f);
    EXPECT_GT(rangeOf(Ease::InOutBack).hi, 1.05f);
    // Elastic swings past the end (out) or below the start (in).
    EXPECT_GT(rangeOf(Ease::OutElastic).hi, 1.3f);
    EXPECT_LT(rangeOf(Ease::InElastic).lo, -0.3f);
    for (Ease e : {Ease::Linear, Ease::InOutQuad, Ease::OutCubic, Ease::InExpo, Ease::OutCirc,
                   Ease::InOutSine, Ease::InBounce, Ease::OutBounce, Ease::InOutBounce}) {
        SCOPED_TRACE(std::string(EaseName(e)));
        Range r = rangeOf(e);
        EXPECT_GE(r.lo, 0.0f);
        EXPECT_LE(r.hi, 1.0f);
    }
}

TEST(Ease, NamesFollowTheEnumerators) {
    EXPECT_EQ(EaseName(Ease::Linear), "Linear");
    EXPECT_EQ(EaseName(Ease::InOutQuart), "InOutQuart");
    EXPECT_EQ(EaseName(Ease::OutBack), "OutBack");
    EXPECT_EQ(EaseName(Ease::InOutBounce), "InOutBounce");
}
