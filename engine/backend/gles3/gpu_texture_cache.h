#pragma once
// GpuTextureCache: the GPU copy of each texture, uploaded on first use (rows
// flipped so that v runs up from the bottom row) and kept until the texture is
// freed. A handle of none binds the fallback: white for meshes, the font atlas
// for quads.

#include <cstdint>
#include <vector>

#include <GLES3/gl3.h>

#include "engine/content/texture.h"

namespace evo {

class GpuTextureCache {
public:
    GpuTextureCache();
    ~GpuTextureCache();
    GpuTextureCache(const GpuTextureCache&) = delete;
    GpuTextureCache& operator=(const GpuTextureCache&) = delete;

    // The GL texture of `texture`, or `fallback` when it is none or gone.
    GLuint Get(ObjectHandle texture, GLuint fallback);
    // Uploads RGBA8 `pixels` (rows from the top) into a new GL texture, with its mip chain.
    static GLuint Upload(int width, int height, const std::uint8_t* pixels);
    // The next mip level of an RGBA8 image: each texel the mean of the 2 x 2
    // below it (an odd last row or column repeats).
    static std::vector<std::uint8_t> HalfSize(const std::vector<std::uint8_t>& rgba, int width, int height);
    // A 1 x 1 white texture.
    GLuint White() const { return white_; }
    // Frees the GPU copies of textures that no longer exist.
    void FreeDead();

private:
    struct Entry {
        ObjectHandle texture;
        GLuint id = 0;
    };
    std::vector<Entry> entries_;
    GLuint white_ = 0;
};

}  // namespace evo
