#include "tests/app/screen_checks.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/ui/rect_transform.h"

namespace evo::test {
namespace {

// How far an anti-aliased glyph or filtered texel may be from its colour.
constexpr float kGlyphTolerance = 0.25f;
constexpr float kTexelTolerance = 0.12f;
// Sample points per side of a sprite, and the share of its opaque ones that must show.
constexpr int kSpriteSamples = 12;
constexpr float kSpriteShown = 0.8f;
// The band around a label where its ink would be an overflow, and what glyph fringes may leave there.
constexpr float kOverflowBand = 10;
constexpr int kFringePixels = 6;

bool Near(const Color& got, const Color& want, float tolerance) {
    return std::abs(got.r - want.r) <= tolerance && std::abs(got.g - want.g) <= tolerance &&
           std::abs(got.b - want.b) <= tolerance;
}

}  // namespace

Rect ScreenChecks::ScreenRectOf(const Component& c) {
    return c.Owner().GetComponent<RectTransform>()->ScreenRect(OffscreenShot::kScreen);
}

Rect ScreenChecks::Grown(const Rect& r, float by) { return {r.min - Vec2{by, by}, r.size + Vec2{2 * by, 2 * by}}; }

int ScreenChecks::CountNear(const Rect& r, const Color& want, float tolerance) const {
    int count = 0;
    for (float y = std::floor(r.min.y); y < r.Max().y; ++y) {
        for (float x = std::floor(r.min.x); x < r.Max().x; ++x) count += Near(shot_.At({x, y}), want, tolerance) ? 1 : 0;
    }
    return count;
}

void ScreenChecks::ExpectSpriteAt(const Image& image, const Rect& where) const {
    const Sprite* sprite = image.GetSprite().Get();
    ASSERT_NE(sprite, nullptr) << image.Owner().Path() << " shows no sprite";
    const Texture& picture = *sprite->GetTexture().Get();
    const Rect area = sprite->Area();
    const Color tint = image.GetColor();
    int opaque = 0, shown = 0;
    for (int j = 0; j < kSpriteSamples; ++j) {
        for (int i = 0; i < kSpriteSamples; ++i) {
            const Vec2 at{(i + 0.5f) / kSpriteSamples, (j + 0.5f) / kSpriteSamples};
            // Sprite areas count rows from the picture's bottom, textures from its top.
            const int tx = static_cast<int>(area.min.x + at.x * area.size.x);
            const int ty = picture.Height() - 1 - static_cast<int>(area.min.y + at.y * area.size.y);
            const Color texel = picture.PixelAt(tx, ty);
            if (texel.a < 1) continue;
            ++opaque;
            const Color want{texel.r * tint.r, texel.g * tint.g, texel.b * tint.b, 1};
            shown += Near(shot_.At(where.min + at * where.size), want, kTexelTolerance) ? 1 : 0;
        }
    }
    ASSERT_GT(opaque, kSpriteSamples) << image.Owner().Path() << ": its sprite is all but transparent";
    EXPECT_GE(shown, static_cast<int>(opaque * kSpriteShown))
        << image.Owner().Path() << ": only " << shown << " of " << opaque << " sampled texels of its sprite show";
}

void ScreenChecks::ExpectInkInside(const TextGraphic& label, int atLeast) const {
    const Rect box = ScreenRectOf(label);
    const int inside = CountNear(box, label.GetColor(), kGlyphTolerance);
    EXPECT_GE(inside, atLeast) << "too little ink of '" << label.GetText() << "' in " << label.Owner().Path();
    const int around = CountNear(Grown(box, kOverflowBand), label.GetColor(), kGlyphTolerance) - inside;
    EXPECT_LE(around, kFringePixels) << "'" << label.GetText() << "' spills out of " << label.Owner().Path() << " ("
                                     << around << " pixels of its colour around it)";
}

}  // namespace evo::test
