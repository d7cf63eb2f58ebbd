#pragma once
// A model from a .glb file as content loads it: at load only the file's header
// is checked (a glTF binary, version 2, its declared length the file's, and no
// larger than kMaxGlbBytes); the file is read (glb_reader.h) on first use of
// the model's parts, skeleton or clips. Both refuse a bad file with a
// ContentError naming `file`.

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

#include "engine/render/model.h"

namespace evo {

// Far more than any character or prop needs (the largest is a quarter of a megabyte).
inline constexpr std::size_t kMaxGlbBytes = std::size_t{16} << 20;

std::unique_ptr<Model> GlbModel(const std::string& file, std::string bytes);

}  // namespace evo
