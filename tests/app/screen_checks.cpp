#include "tests/app/screen_checks.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/scene_object.h"
#include "engine/ui/rect_transform.h"

namespace evo::test {
namespace {

// How far a filtered texel may be from its colour, and how much a pixel must change to count as ink.
constexpr float kTexelTolerance = 0.12f;
constexpr float kInkChange = 0.1f;
// Sample points per side of a sprite.
constexpr int kSpriteSamples = 12;
// The band around a label where its ink would be an overflow, and what glyph fringes may leave there.
constexpr float kOverflowBand = 10;
constexpr int kFringePixels = 6;

bool Near(const Color& got, const Color& want, float tolerance) {
    return std::abs(got.r - want.r) <= tolerance && std::abs(got.g - want.g) <= tolerance &&
           std::abs(got.b - want.b) <= tolerance;
}

// Whether the texels within `reach` of (x, y) are all of its colour and opaque.
bool Uniform(const Texture& picture, int x, int y, int reach) {
    const Color centre = picture.PixelAt(x, y);
    for (int dy = -reach; dy <= reach; dy += reach) {
        for (int dx = -reach; dx <= reach; dx += reach) {
            const int px = x + dx, py = y + dy;
            if (px < 0 || py < 0 || px >= picture.Width() || py >= picture.Height()) return false;
            const Color c = picture.PixelAt(px, py);
            if (c.a < 1 || !Near(c, centre, 0.02f)) return false;
        }
    }
    return true;
}

// The screen pixels of `r`, row by row.
std::vector<Color> PixelsOf(const OffscreenShot& shot, const Rect& r) {
    std::vector<Color> out;
    for (float y = std::floor(r.min.y); y < r.Max().y; ++y) {
        for (float x = std::floor(r.min.x); x < r.Max().x; ++x) out.push_back(shot.At({x, y}));
    }
    return out;
}

}  // namespace

void ScreenChecks::ShootAndSave(const std::string& name) const {
    shot_.Shoot(scene_);
    const std::string path = std::string(EVO_SHOT_DIR "/") + name;
    EXPECT_TRUE(shot_.Save(path)) << path;
}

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

void ScreenChecks::ExpectSpriteAt(const Image& image, const Rect& where, float share) const {
    const Sprite* sprite = image.GetSprite().Get();
    ASSERT_NE(sprite, nullptr) << image.Owner().Path() << " shows no sprite";
    const Texture& picture = *sprite->GetTexture().Get();
    // A sprite without an area shows its whole picture, as the renderer draws it.
    Rect area = sprite->Area();
    if (area.size.x <= 0 || area.size.y <= 0) area = {{0, 0}, {float(picture.Width()), float(picture.Height())}};
    const Color tint = image.GetColor();
    // Texels a screen pixel blends, so that only texels inside a patch of one colour are compared.
    const int reach = static_cast<int>(std::ceil(std::max(area.size.x / where.size.x, area.size.y / where.size.y))) + 1;
    int opaque = 0, shown = 0;
    for (int j = 0; j < kSpriteSamples; ++j) {
        for (int i = 0; i < kSpriteSamples; ++i) {
            const Vec2 at{(i + 0.5f) / kSpriteSamples, (j + 0.5f) / kSpriteSamples};
            // Sprite areas count rows from the picture's bottom, textures from its top.
            const int tx = static_cast<int>(area.min.x + at.x * area.size.x);
            const int ty = picture.Height() - 1 - static_cast<int>(area.min.y + at.y * area.size.y);
            const Color texel = picture.PixelAt(tx, ty);
            if (texel.a < 1 || !Uniform(picture, tx, ty, reach)) continue;
            ++opaque;
            const Color want{texel.r * tint.r, texel.g * tint.g, texel.b * tint.b, 1};
            shown += Near(shot_.At(where.min + at * where.size), want, kTexelTolerance) ? 1 : 0;
        }
    }
    ASSERT_GT(opaque, kSpriteSamples / 2) << image.Owner().Path() << ": its sprite has no patch of one colour to compare";
    EXPECT_GE(shown, static_cast<int>(opaque * share))
        << image.Owner().Path() << ": only " << shown << " of " << opaque << " sampled texels of its sprite show";
}

void ScreenChecks::ExpectInkInside(TextGraphic& label, int atLeast) const {
    const Rect box = ScreenRectOf(label);
    const Rect band = Grown(box, kOverflowBand);
    const std::vector<Color> with = PixelsOf(shot_, band);
    const std::string text = label.GetText();
    label.SetText("");
    shot_.Shoot(scene_);
    const std::vector<Color> without = PixelsOf(shot_, band);
    label.SetText(text);
    shot_.Shoot(scene_);
    int inside = 0, around = 0;
    std::size_t i = 0;
    for (float y = std::floor(band.min.y); y < band.Max().y; ++y) {
        for (float x = std::floor(band.min.x); x < band.Max().x; ++x, ++i) {
            if (Near(with[i], without[i], kInkChange)) continue;
            (box.Contains({x, y}) ? inside : around) += 1;
        }
    }
    EXPECT_GE(inside, atLeast) << "too little ink of '" << text << "' in " << label.Owner().Path();
    EXPECT_LE(around, kFringePixels) << "'" << text << "' spills out of " << label.Owner().Path() << " (" << around
                                     << " pixels inked around it)";
}

}  // namespace evo::test
