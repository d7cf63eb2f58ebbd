#include "engine/content/png_texture.h"

#include "engine/content/png_decoder.h"

namespace evo {

std::unique_ptr<Texture> PngTexture(const std::string& file, std::string bytes) {
    // Refused now if the decoder would refuse its header later; the file's
    // bytes wait inside the decoder until the pixels are wanted.
    const PngSize size = ReadPngHeader(file, bytes);
    return std::make_unique<Texture>(size.width, size.height, [file, kept = std::move(bytes)] {
        return DecodePng(file, kept)->Pixels();
    });
}

}  // namespace evo
