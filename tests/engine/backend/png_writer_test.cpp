/*
 * Checks the PNG writer by a round trip through the decoder and by two writes that must fail, each
 * leaving its path in the captured log.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/backend/gles3/png_writer.h"
#include "engine/content/png_decoder.h"
#include "engine/platform/log.h"

namespace evo {
namespace {

TEST(PngWriter, WritesWhatADecoderReadsBack) {
    // Four different pixels, so swapped rows, columns or channels would show in the comparison.
    const std::vector<std::uint8_t> rgba = {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 10, 20, 30, 255};
    const auto path = std::filesystem::temp_directory_path() / "evo_png_writer_test.png";
    ASSERT_TRUE(WritePng(path.string(), 2, 2, rgba));
    std::ifstream in(path, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const auto texture = DecodePng(path.string(), bytes);
    EXPECT_EQ(texture->Width(), 2);
    EXPECT_EQ(texture->Pixels(), rgba);  // rows from the top, both ways
    std::filesystem::remove(path);
}

TEST(PngWriter, RefusesAWrongSizeOrAnUnwritablePlaceWithAWarning) {
    LogCapture log;
    // A 3 by 3 RGBA picture needs 36 bytes, not 8.
    EXPECT_FALSE(WritePng("/tmp/evo_bad_size.png", 3, 3, std::vector<std::uint8_t>(8)));
    EXPECT_TRUE(log.Contains("evo_bad_size.png"));
    // The four bytes fit one pixel, so the missing directory is what fails.
    EXPECT_FALSE(WritePng("/nonexistent-dir/shot.png", 1, 1, {1, 2, 3, 4}));
    EXPECT_TRUE(log.Contains("/nonexistent-dir/shot.png"));
}

}  // namespace
}  // namespace evo
