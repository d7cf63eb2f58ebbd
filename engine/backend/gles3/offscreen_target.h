#pragma once
// OffscreenTarget: a framebuffer of its own size (colour and depth), for
// screenshots without a visible window and for tests. Bind it, draw, read back.

#include <cstdint>
#include <vector>

#include <GLES3/gl3.h>

namespace evo {

class OffscreenTarget {
public:
    // Throws std::runtime_error when the driver cannot make the framebuffer.
    OffscreenTarget(int width, int height);
    ~OffscreenTarget();
    OffscreenTarget(const OffscreenTarget&) = delete;
    OffscreenTarget& operator=(const OffscreenTarget&) = delete;

    // Draws go here until another framebuffer is bound.
    void Bind() const;
    int Width() const { return width_; }
    int Height() const { return height_; }

private:
    int width_, height_;
    GLuint framebuffer_ = 0, colour_ = 0, depth_ = 0;
};

// The RGBA8 pixels of the bound framebuffer's `width` x `height`, rows from the top.
std::vector<std::uint8_t> ReadPixels(int width, int height);

}  // namespace evo
