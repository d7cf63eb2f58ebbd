/*
 * Checks gradient sampling from a table of cases. Each row supplies colour keys, alpha keys, a
 * mode and a time, and one test body builds the gradient and compares all four channels. The rows
 * cover missing keys, times outside the keys, unsorted keys and both modes.
 */
#include <gtest/gtest.h>

#include "engine/render/gradient.h"

namespace evo {
namespace {

// Each key is a value followed by its time. The two lists are independent, and either may be
// empty.
struct GradientCase {
    const char* name;
    std::vector<GradientColorKey> colors;
    std::vector<GradientAlphaKey> alphas;
    GradientMode mode;
    float t;
    Color expected;
};

const Color kRed{1, 0, 0, 1};
const Color kBlue{0, 0, 1, 1};

class RenderGradient : public ::testing::TestWithParam<GradientCase> {};

TEST_P(RenderGradient, Evaluates) {
    const GradientCase& c = GetParam();
    Gradient g{c.colors, c.alphas, c.mode};
    const Color got = g.Evaluate(c.t);
    EXPECT_NEAR(got.r, c.expected.r, 1e-5f);
    EXPECT_NEAR(got.g, c.expected.g, 1e-5f);
    EXPECT_NEAR(got.b, c.expected.b, 1e-5f);
    EXPECT_NEAR(got.a, c.expected.a, 1e-5f);
}

// In the last row, time 0.625 lies halfway between the alpha keys at 0.5 and 0.75, which gives
// alpha 0.5, while the colour keys span 0 to 1 and give 0.375 red and 0.625 blue.
INSTANTIATE_TEST_SUITE_P(
    Cases, RenderGradient,
    ::testing::Values(
        GradientCase{"NoKeysIsOpaqueWhite", {}, {}, GradientMode::Blend, 0.3f, {1, 1, 1, 1}},
        GradientCase{"OneKeyHoldsEverywhere", {{kRed, 0.5f}}, {{0.2f, 0.5f}}, GradientMode::Blend, 0.9f, {1, 0, 0, 0.2f}},
        GradientCase{"Midway", {{kRed, 0}, {kBlue, 1}}, {{1, 0}, {0, 1}}, GradientMode::Blend, 0.5f, {0.5f, 0, 0.5f, 0.5f}},
        GradientCase{"BeforeFirstKey", {{kRed, 0.2f}, {kBlue, 0.8f}}, {}, GradientMode::Blend, 0.1f, {1, 0, 0, 1}},
        GradientCase{"AfterLastKey", {{kRed, 0.2f}, {kBlue, 0.8f}}, {}, GradientMode::Blend, 1, {0, 0, 1, 1}},
        GradientCase{"UnsortedKeys", {{kBlue, 1}, {kRed, 0}}, {}, GradientMode::Blend, 0.25f, {0.75f, 0, 0.25f, 1}},
        GradientCase{"ColourKeyAlphaIsIgnored", {{kRed.WithAlpha(0), 0}}, {}, GradientMode::Blend, 0, {1, 0, 0, 1}},
        GradientCase{"FixedHoldsTheEarlierKey", {{kRed, 0}, {kBlue, 0.5f}}, {{1, 0}, {0, 0.5f}}, GradientMode::Fixed,
                     0.49f, {1, 0, 0, 1}},
        GradientCase{"AlphaKeysRunOnTheirOwnTimes", {{kRed, 0}, {kBlue, 1}}, {{1, 0.5f}, {0, 0.75f}},
                     GradientMode::Blend, 0.625f, {0.375f, 0, 0.625f, 0.5f}}),
    [](const auto& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace evo
