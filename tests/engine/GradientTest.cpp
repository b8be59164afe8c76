/*
 * Runs a table of colour and alpha keys through a gradient, one test instance per row, and
 * compares the colour evaluated at the row's time channel by channel. Colour and alpha keys travel
 * as separate lists, so a row can leave either empty; an empty alpha list is expected to give
 * opaque alpha.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/Gradient.h"

using namespace engine;

namespace {

struct GradientCase {
    const char* name;
    std::vector<GradientColorKey> colours;
    std::vector<GradientAlphaKey> alphas;
    float time;
    Color expected;
};

// Each key is a value followed by its time. Between neighbours the value moves linearly: in the
// last row time 0.25 lies halfway from alpha 1 at 0 to 0.2 at 0.5, which gives 0.6.
const GradientCase kCases[] = {
    {"no keys: opaque white", {}, {}, 0.3f, {1, 1, 1, 1}},
    {"one key holds everywhere",
     {{{0.2f, 0.4f, 0.6f, 1}, 0.5f}},
     {{0.5f, 0.5f}},
     0.9f,
     {0.2f, 0.4f, 0.6f, 0.5f}},
    {"halfway between two keys",
     {{{1, 0, 0, 1}, 0}, {{0, 0, 1, 1}, 1}},
     {{1, 0}, {0, 1}},
     0.5f,
     {0.5f, 0, 0.5f, 0.5f}},
    {"before the first key: the first",
     {{{1, 0, 0, 1}, 0.25f}, {{0, 1, 0, 1}, 0.75f}},
     {},
     0.1f,
     {1, 0, 0, 1}},
    {"after the last key: the last", {{{1, 0, 0, 1}, 0.25f}, {{0, 1, 0, 1}, 0.75f}}, {}, 0.9f, {0, 1, 0, 1}},
    {"three keys, in the second span",
     {{{0, 0, 0, 1}, 0}, {{1, 1, 1, 1}, 0.5f}, {{1, 0, 0, 1}, 1}},
     {},
     0.75f,
     {1, 0.5f, 0.5f, 1}},
    {"keys out of order are sorted", {{{0, 0, 1, 1}, 1}, {{1, 0, 0, 1}, 0}}, {}, 0.25f, {0.75f, 0, 0.25f, 1}},
    {"time clamped to 0..1", {{{1, 0, 0, 1}, 0}, {{0, 0, 1, 1}, 1}}, {}, 7, {0, 0, 1, 1}},
    {"alpha keys apart from colour keys",
     {{{1, 1, 1, 1}, 0}},
     {{1, 0}, {0.2f, 0.5f}, {1, 1}},
     0.25f,
     {1, 1, 1, 0.6f}},
};

class GradientTest : public ::testing::TestWithParam<GradientCase> {};

TEST_P(GradientTest, Evaluates) {
    const GradientCase& c = GetParam();
    Gradient g;
    g.SetKeys(c.colours, c.alphas);
    Color got = g.Evaluate(c.time);
    EXPECT_NEAR(got.r, c.expected.r, 1e-5f) << c.name;
    EXPECT_NEAR(got.g, c.expected.g, 1e-5f) << c.name;
    EXPECT_NEAR(got.b, c.expected.b, 1e-5f) << c.name;
    EXPECT_NEAR(got.a, c.expected.a, 1e-5f) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Cases, GradientTest, ::testing::ValuesIn(kCases));

}  // namespace
