/*
 * Makes a framebuffer from two renderbuffers, colour and depth, and reads rendered pixels back to
 * memory. The constructor leaves the new framebuffer bound; Bind selects it again after another
 * was used. ReadPixels is independent of the class and takes whatever framebuffer is bound, so the
 * target must still be bound when it is called.
 */
#include "engine/backend/gles3/offscreen_target.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace evo {

OffscreenTarget::OffscreenTarget(int width, int height) : width_(width), height_(height) {
    glGenFramebuffers(1, &framebuffer_);
    glGenRenderbuffers(1, &colour_);
    glGenRenderbuffers(1, &depth_);
    glBindRenderbuffer(GL_RENDERBUFFER, colour_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
    glBindRenderbuffer(GL_RENDERBUFFER, depth_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colour_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_);
    const GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
    // A constructor that throws gets no destructor call, so the GL objects must be freed here.
    if (status != GL_FRAMEBUFFER_COMPLETE) {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glDeleteFramebuffers(1, &framebuffer_);
        glDeleteRenderbuffers(1, &colour_);
        glDeleteRenderbuffers(1, &depth_);
        throw std::runtime_error("offscreen framebuffer " + std::to_string(width) + "x" + std::to_string(height) +
                                 " is incomplete (status " + std::to_string(status) + ")");
    }
}

// If this framebuffer is still bound, GL falls back to framebuffer 0.
OffscreenTarget::~OffscreenTarget() {
    glDeleteFramebuffers(1, &framebuffer_);
    glDeleteRenderbuffers(1, &colour_);
    glDeleteRenderbuffers(1, &depth_);
}

void OffscreenTarget::Bind() const { glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_); }

std::vector<std::uint8_t> ReadPixels(int width, int height) {
    const std::size_t row = static_cast<std::size_t>(width) * 4;
    std::vector<std::uint8_t> bottomUp(row * static_cast<std::size_t>(height));
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
    std::vector<std::uint8_t> topDown(bottomUp.size());
    // GL returns the bottom row first, so the rows are reversed: with a height of 3, output row 0
    // comes from row 2.
    for (int y = 0; y < height; ++y) {
        std::copy_n(bottomUp.data() + row * static_cast<std::size_t>(height - 1 - y), row,
                    topDown.data() + row * static_cast<std::size_t>(y));
    }
    for (std::size_t i = 3; i < topDown.size(); i += 4) topDown[i] = 255;  // a screenshot is opaque
    return topDown;
}

}  // namespace evo
