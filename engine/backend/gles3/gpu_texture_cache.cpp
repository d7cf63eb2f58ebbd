/*
 * Turns engine textures into GL textures on demand and remembers them by handle. Get returns the
 * stored id, or resolves the handle and passes its pixels to Upload, which flips the rows and
 * builds the mip chain level by level with HalfSize. FreeDead deletes the copies whose texture the
 * registry no longer resolves. The constructor already uploads, so a GL context must be current by
 * then.
 */
#include "engine/backend/gles3/gpu_texture_cache.h"

#include <algorithm>

namespace evo {

GpuTextureCache::GpuTextureCache() {
    const std::uint8_t white[4] = {255, 255, 255, 255};
    white_ = Upload(1, 1, white);
}

GpuTextureCache::~GpuTextureCache() {
    for (Entry& e : entries_) glDeleteTextures(1, &e.id);
    glDeleteTextures(1, &white_);
}

GLuint GpuTextureCache::Upload(int width, int height, const std::uint8_t* pixels) {
    GLuint id = 0;
    glGenTextures(1, &id);
    glBindTexture(GL_TEXTURE_2D, id);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // GL's first row is the bottom one: send the rows bottom up.
    const std::size_t row = static_cast<std::size_t>(width) * 4;
    std::vector<std::uint8_t> level(row * static_cast<std::size_t>(height));
    for (int y = 0; y < height; ++y) {
        std::copy_n(pixels + row * static_cast<std::size_t>(height - 1 - y), row,
                    level.data() + row * static_cast<std::size_t>(y));
    }
    // The mip chain is filtered here: a software driver's glGenerateMipmap takes
    // a tenth of a second for the font atlas, which the first frame waits for.
    int w = width, h = height;
    // Runs down to 1 x 1, since GL treats a texture with a partial chain as incomplete under its
    // default mipmap filter. A 5 x 2 image gives 5 x 2, 2 x 1, 1 x 1.
    for (GLint mip = 0;; ++mip) {
        glTexImage2D(GL_TEXTURE_2D, mip, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, level.data());
        if (w == 1 && h == 1) break;
        // Needs the size of the current level, so it runs before w and h are halved.
        level = HalfSize(level, w, h);
        w = std::max(1, w / 2);
        h = std::max(1, h / 2);
    }
    return id;
}

std::vector<std::uint8_t> GpuTextureCache::HalfSize(const std::vector<std::uint8_t>& rgba, int width, int height) {
    const int w = std::max(1, width / 2), h = std::max(1, height / 2);
    std::vector<std::uint8_t> half(static_cast<std::size_t>(w) * h * 4);
    const auto at = [&](int x, int y, int c) {
        // The clamp matters when a side is 1: its second sample, at 1, falls back to 0. A width of
        // 5 gives two texels, which read columns 0 to 3.
        return rgba[(static_cast<std::size_t>(std::min(y, height - 1)) * width + std::min(x, width - 1)) * 4 + c];
    };
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            for (int c = 0; c < 4; ++c) {
                const int sum = at(2 * x, 2 * y, c) + at(2 * x + 1, 2 * y, c) + at(2 * x, 2 * y + 1, c) +
                                at(2 * x + 1, 2 * y + 1, c);
                // Adding 2 rounds to nearest: two samples of 255 and two of 0 give 512 / 4 = 128.
                half[(static_cast<std::size_t>(y) * w + x) * 4 + c] = static_cast<std::uint8_t>((sum + 2) / 4);
            }
        }
    }
    return half;
}

// A miss leaves the new texture bound to the active unit while a hit binds nothing, so the caller
// has to bind the result itself. A fallback is not stored, so the handle is tried again next time.
GLuint GpuTextureCache::Get(ObjectHandle handle, GLuint fallback) {
    if (handle.IsNone()) return fallback;
    for (const Entry& e : entries_) {
        if (e.texture == handle) return e.id;
    }
    const auto* texture = dynamic_cast<const Texture*>(ObjectRegistry::Get().Resolve(handle));
    if (!texture || texture->Width() <= 0 || texture->Height() <= 0) return fallback;
    entries_.push_back({handle, Upload(texture->Width(), texture->Height(), texture->Pixels().data())});
    return entries_.back().id;
}

void GpuTextureCache::FreeDead() {
    std::erase_if(entries_, [](Entry& e) {
        if (ObjectRegistry::Get().Resolve(e.texture)) return false;
        glDeleteTextures(1, &e.id);
        return true;
    });
}

}  // namespace evo
