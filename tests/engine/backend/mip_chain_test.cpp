// The mip levels the texture cache filters itself before uploading.

#include <gtest/gtest.h>

#include "engine/backend/gles3/gpu_texture_cache.h"

namespace evo {
namespace {

using Pixels = std::vector<std::uint8_t>;

// An RGBA image whose every texel is grey `values[i]` with alpha 255 - values[i].
Pixels Greys(const std::vector<int>& values) {
    Pixels out;
    for (int v : values) {
        const auto g = static_cast<std::uint8_t>(v);
        out.insert(out.end(), {g, g, g, static_cast<std::uint8_t>(255 - v)});
    }
    return out;
}

struct HalfCase {
    const char* name;
    int width, height;
    std::vector<int> texels;
    std::vector<int> half;
};

class MipChain : public ::testing::TestWithParam<HalfCase> {};

TEST_P(MipChain, EachTexelIsTheMeanOfTheTwoByTwoBelowIt) {
    const HalfCase& c = GetParam();
    EXPECT_EQ(GpuTextureCache::HalfSize(Greys(c.texels), c.width, c.height), Greys(c.half));
}

INSTANTIATE_TEST_SUITE_P(
    Sizes, MipChain,
    ::testing::Values(HalfCase{"Square", 2, 2, {0, 100, 200, 100}, {100}},
                      HalfCase{"Wide", 4, 2, {0, 0, 40, 80, 0, 0, 120, 160}, {0, 100}},
                      // Odd sizes: the last row or column repeats; one texel stays itself.
                      HalfCase{"OddColumn", 3, 1, {10, 30, 200}, {20}},
                      HalfCase{"Tall", 1, 3, {0, 100, 7}, {50}},
                      HalfCase{"Single", 1, 1, {77}, {77}}),
    [](const auto& p) { return std::string(p.param.name); });

}  // namespace
}  // namespace evo
