/*
 * Opens a hidden window for its GL context, draws scenes into an offscreen target and keeps the
 * pixels for probing. Open must succeed first; each Shoot replaces the picture that Save, At and
 * DistinctColours read.
 */
#include "tests/engine/backend/offscreen_shot.h"

#include <algorithm>
#include <set>

#include "engine/backend/gles3/png_writer.h"

namespace evo::test {

std::unique_ptr<OffscreenShot> OffscreenShot::Open(std::string& error) {
    std::unique_ptr<OffscreenShot> shot(new OffscreenShot());
    shot->window_ = GlfwWindow::Open({kWidth, kHeight, "test", false, false, false}, error);
    // The target and renderer need the window's context, so a failed window ends here.
    if (!shot->window_) return nullptr;
    shot->target_ = std::make_unique<OffscreenTarget>(kWidth, kHeight);
    shot->renderer_ = std::make_unique<Gles3Renderer>(EVO_SOURCE_DIR "/content/Fonts");
    return shot;
}

OffscreenShot::~OffscreenShot() {
    // The GL objects go before the context that holds them.
    renderer_.reset();
    target_.reset();
    window_.reset();
}

const FrameStats& OffscreenShot::Shoot(Scene& scene) {
    target_->Bind();
    const FrameStats& stats = renderer_->Draw(scene, kScreen);
    pixels_ = ReadPixels(kWidth, kHeight);
    return stats;
}

bool OffscreenShot::Save(const std::string& path) const { return WritePng(path, kWidth, kHeight, pixels_); }

Color OffscreenShot::At(Vec2 p) const {
    const int x = std::clamp(static_cast<int>(p.x), 0, kWidth - 1);
    // Points count from the bottom but rows from the top: y = 0 reads row 1169.
    const int y = std::clamp(kHeight - 1 - static_cast<int>(p.y), 0, kHeight - 1);
    const std::uint8_t* px = &pixels_[(static_cast<std::size_t>(y) * kWidth + x) * 4];
    return {px[0] / 255.f, px[1] / 255.f, px[2] / 255.f, 1};
}

std::size_t OffscreenShot::DistinctColours() const {
    std::set<std::uint32_t> colours;
    // Takes every 97th pixel, about 6500 of 631800. As 97 does not divide 540, the sampled columns
    // shift from row to row.
    for (std::size_t i = 0; i < pixels_.size(); i += 4 * 97) {
        colours.insert(pixels_[i] << 16 | pixels_[i + 1] << 8 | pixels_[i + 2]);
    }
    return colours.size();
}

}  // namespace evo::test
