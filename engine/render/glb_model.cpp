/*
 * Checks a glTF binary's header at once, throwing ContentError with the file's name, but puts off
 * the parse: the returned model holds a loader that owns the bytes and passes them to ReadGlb.
 */
#include "engine/render/glb_model.h"

#include <cstdint>

#include "engine/core/errors.h"
#include "engine/render/glb_reader.h"

namespace evo {

namespace {

std::uint32_t ReadLittleEndian32(std::string_view bytes, std::size_t at) {
    std::uint32_t value = 0;
    // Goes from the last byte to the first: 10 01 00 00 in hex gives 0x110, or 272. The cast keeps
    // bytes above 0x7f from sign-extending.
    for (std::size_t i = 4; i-- > 0;) value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

}  // namespace

std::unique_ptr<Model> GlbModel(const std::string& file, std::string bytes) {
    const auto fail = [&file](const std::string& problem) { throw ContentError(file + ": " + problem); };
    // The header: "glTF", the version, the whole file's length (little-endian).
    constexpr std::size_t kHeaderSize = 12;
    // Must come first: it ensures the reads at offsets 4 and 8 stay inside the buffer.
    if (bytes.size() < kHeaderSize || !bytes.starts_with("glTF")) fail("not a readable glTF binary (no glTF header)");
    if (const std::uint32_t version = ReadLittleEndian32(bytes, 4); version != 2) {
        fail("not a readable glTF binary (version " + std::to_string(version) + ", not 2)");
    }
    if (bytes.size() > kMaxGlbBytes) {
        fail("has " + std::to_string(bytes.size()) + " bytes, more than a model may have (" +
             std::to_string(kMaxGlbBytes) + ")");
    }
    // The match is exact, so both truncated files and trailing bytes are refused.
    if (const std::uint32_t length = ReadLittleEndian32(bytes, 8); length != bytes.size()) {
        fail("not a readable glTF binary (its header says " + std::to_string(length) + " bytes, the file has " +
             std::to_string(bytes.size()) + ")");
    }
    // The file's bytes wait inside the model until its parts, skeleton or clips are wanted.
    return std::make_unique<Model>([file, kept = std::move(bytes)] { return ReadGlb(file, kept); });
}

}  // namespace evo
