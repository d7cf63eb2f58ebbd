#pragma once
// GlbEdit: a .glb file taken apart into its JSON and binary chunks, so a test
// can break one part of a good file and pack it again.

#include <nlohmann/json.hpp>

#include <string>

namespace evo::test {

struct GlbEdit {
    nlohmann::json json;
    std::string binary;

    // Splits `bytes`, a well-formed .glb file.
    static GlbEdit Split(const std::string& bytes);
    // The file again, chunks padded as the format asks.
    std::string Pack() const;
};

// The bytes of the file at `path`.
std::string ReadBytes(const std::string& path);
// The small rigged bar the model tests read (fixtures/make_bent_bar.py).
const std::string& BentBarBytes();

}  // namespace evo::test
