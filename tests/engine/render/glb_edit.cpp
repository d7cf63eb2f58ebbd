/*
 * Takes a .glb apart for tests and puts it back together. Splitting checks the magic word, then
 * walks the chunks after the header and keeps the JSON as a parsed tree and the binary as raw
 * bytes. Packing rebuilds both chunks first, because the file header holds their total size. An
 * edit that changes a chunk's size therefore needs no length fixed by hand.
 */
#include "tests/engine/render/glb_edit.h"

#include <cstdint>
#include <cstring>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace evo::test {
namespace {

constexpr std::uint32_t kMagic = 0x46546C67, kJsonChunk = 0x4E4F534A, kBinaryChunk = 0x004E4942;

// Copies through memcpy because the offset need not be aligned for a 32-bit read; the word is
// taken in the machine's own byte order.
std::uint32_t Word(const std::string& bytes, std::size_t at) {
    if (at + 4 > bytes.size()) throw std::runtime_error("glb shorter than its header says");
    std::uint32_t v;
    std::memcpy(&v, bytes.data() + at, 4);
    return v;
}

void PutWord(std::string& out, std::uint32_t v) { out.append(reinterpret_cast<const char*>(&v), 4); }

// Rounds the data up to a multiple of four, so 5 bytes become 8, and writes the padded length. The
// data is taken by value, so the padding never reaches the caller's string.
void PutChunk(std::string& out, std::uint32_t kind, std::string data, char fill) {
    data.resize((data.size() + 3) / 4 * 4, fill);
    PutWord(out, static_cast<std::uint32_t>(data.size()));
    PutWord(out, kind);
    out += data;
}

}  // namespace

GlbEdit GlbEdit::Split(const std::string& bytes) {
    if (Word(bytes, 0) != kMagic) throw std::runtime_error("not a glb file");
    GlbEdit edit;
    // The first chunk follows the 12-byte file header, and each chunk opens with 8 bytes of length
    // and kind.
    for (std::size_t at = 12; at + 8 <= bytes.size();) {
        const std::uint32_t length = Word(bytes, at), kind = Word(bytes, at + 4);
        const std::string data = bytes.substr(at + 8, length);
        if (kind == kJsonChunk) edit.json = nlohmann::json::parse(data);
        if (kind == kBinaryChunk) edit.binary = data;
        at += 8 + length;
    }
    return edit;
}

std::string GlbEdit::Pack() const {
    std::string chunks;
    PutChunk(chunks, kJsonChunk, json.dump(), ' ');
    if (!binary.empty()) PutChunk(chunks, kBinaryChunk, binary, '\0');
    std::string out;
    PutWord(out, kMagic);
    PutWord(out, 2);
    // The total counts the 12 header bytes as well as the chunks.
    PutWord(out, static_cast<std::uint32_t>(12 + chunks.size()));
    return out + chunks;
}

std::string ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + path);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

const std::string& BentBarBytes() {
    // Read on the first call and kept, so later calls share one string.
    static const std::string bytes = ReadBytes(EVO_SOURCE_DIR "/tests/engine/render/fixtures/bent_bar.glb");
    return bytes;
}

}  // namespace evo::test
