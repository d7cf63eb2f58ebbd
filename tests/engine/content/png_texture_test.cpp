/*
 * Checks when a PNG texture does its work: the header is read on construction, the pixels on first
 * use or, if Resources is told so, on load. The inputs are the bytes of one 2 by 2 fixture
 * picture, used whole, cut short, or altered in the header or the pixel data. Faults in the header
 * must therefore throw from the constructor call, and faults in the pixels from the first access.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "engine/content/png_texture.h"
#include "engine/content/resources.h"
#include "engine/core/errors.h"
#include "tests/engine/content/test_components.h"

namespace evo::content_test {
namespace {

std::string DotBytes() {
    std::ifstream in(FixtureRoot() / "Pictures/Dot.png", std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// Dot.png with its compressed pixels overwritten: the header still reads.
std::string DotWithBrokenPixels() {
    std::string bytes = DotBytes();
    // In a PNG chunk the data follows directly after the four-letter type.
    const std::size_t data = bytes.find("IDAT") + 4;
    for (std::size_t i = data; i < data + 8 && i < bytes.size(); ++i) bytes[i] = '\x7f';
    return bytes;
}

TEST(PngTexture, KnowsItsSizeAtOnceAndDecodesOnFirstUse) {
    const auto texture = PngTexture("Pictures/Dot.png", DotBytes());
    EXPECT_EQ(texture->Width(), 2);
    EXPECT_EQ(texture->Height(), 2);
    EXPECT_FALSE(texture->IsDecoded());
    EXPECT_EQ(texture->PixelAt(1, 0), (Color{0, 1, 0, 1}));
    EXPECT_TRUE(texture->IsDecoded());
    // Two by two pixels with four channels each give 16 values.
    EXPECT_EQ(texture->Pixels().size(), 16u);
}

TEST(PngTexture, AFileThatIsNoPngFailsAtOnceAndBadPixelsOnFirstUse) {
    EXPECT_THROW(PngTexture("Junk.png", "not a picture at all, just text"), ContentError);
    // Twenty bytes cover the 8-byte signature, the chunk length and type, and the width, but stop
    // before the height.
    EXPECT_THROW(PngTexture("Short.png", DotBytes().substr(0, 20)), ContentError);
    // A header claiming a picture the decoder would refuse is refused at load
    // too, not at the first draw (the header's CRC is not checked).
    std::string huge = DotBytes();
    // The width is a big-endian number starting at byte 16, so byte 18 counts 256s: 0x20 there
    // adds 32 * 256 = 8192.
    huge[16 + 2] = '\x20';  // width 0x2000 = 8192 pixels
    EXPECT_THROW(PngTexture("Huge.png", huge), ContentError);
    const auto broken = PngTexture("Broken.png", DotWithBrokenPixels());
    EXPECT_EQ(broken->Width(), 2);
    try {
        broken->Pixels();
        FAIL() << "decoded broken pixels";
    } catch (const ContentError& e) {
        EXPECT_NE(std::string(e.what()).find("Broken.png"), std::string::npos) << e.what();
    }
    // A failed decode must not mark the texture as decoded, or the second access would return
    // pixels instead of throwing.
    EXPECT_FALSE(broken->IsDecoded());
    EXPECT_THROW(broken->Pixels(), ContentError) << "asked again, it fails again";
}

TEST(PngTexture, ResourcesDecodeOnLoadWhenAsked) {
    ContentScene lazy;
    Ref<Texture> waiting = lazy.resources.Load<Texture>("Pictures/Dot");
    ASSERT_NE(waiting, nullptr);
    EXPECT_FALSE(waiting->IsDecoded());
    ContentScene eager;
    // Has to be set before Load, in a scene of its own whose cache does not already hold the
    // texture.
    eager.resources.SetDecodeOnLoad(true);
    Ref<Texture> decoded = eager.resources.Load<Texture>("Pictures/Dot");
    ASSERT_NE(decoded, nullptr);
    EXPECT_TRUE(decoded->IsDecoded());
}

}  // namespace
}  // namespace evo::content_test
