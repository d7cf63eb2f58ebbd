#include "engine/backend/gles3/gpu_texture_cache.h"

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
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    // GL's first row is the bottom one: send the rows bottom up.
    const std::size_t row = static_cast<std::size_t>(width) * 4;
    for (int y = 0; y < height; ++y) {
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, height - 1 - y, width, 1, GL_RGBA, GL_UNSIGNED_BYTE,
                        pixels + row * static_cast<std::size_t>(y));
    }
    glGenerateMipmap(GL_TEXTURE_2D);
    return id;
}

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
