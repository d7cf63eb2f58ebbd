#pragma once
// OffscreenShot: what the GL tests draw with: a hidden window for its GLES 3
// context, an offscreen target and the game's renderer at the phone window size
// (540 x 1170), and the picture read back after each draw. Screen points count
// from the bottom-left, as the UI layout does.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/backend/gles3/gles3_renderer.h"
#include "engine/backend/gles3/offscreen_target.h"
#include "engine/backend/glfw/glfw_window.h"

namespace evo::test {

class OffscreenShot {
public:
    static constexpr int kWidth = 540, kHeight = 1170;
    static constexpr Vec2 kScreen{kWidth, kHeight};

    // The window, target and renderer; null with `error` set when there is no display.
    static std::unique_ptr<OffscreenShot> Open(std::string& error);
    ~OffscreenShot();

    // Draws `scene` offscreen and reads the picture back.
    const FrameStats& Shoot(Scene& scene);
    // Writes the last picture as a PNG; false when it cannot.
    bool Save(const std::string& path) const;

    // The colour at screen pixel `p` (clamped to the picture).
    Color At(Vec2 p) const;
    // Distinct colours over a sparse sample of the whole picture.
    std::size_t DistinctColours() const;
    Gles3Renderer& Renderer() { return *renderer_; }

private:
    OffscreenShot() = default;

    std::unique_ptr<GlfwWindow> window_;
    std::unique_ptr<OffscreenTarget> target_;
    std::unique_ptr<Gles3Renderer> renderer_;
    // Rows from the top, RGBA.
    std::vector<std::uint8_t> pixels_;
};

}  // namespace evo::test
