#pragma once
// AssetTypes: what content files can become. Areas register JSON asset types by
// their "type" name (made, then filled through their Reflect) and file loaders
// by extension (bytes in, an Asset out). ".txt" (TextAsset) and ".png"
// (Texture) are built in.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/asset.h"

namespace evo {

// Makes an empty asset of one JSON asset type.
using AssetFactory = std::unique_ptr<Asset> (*)();
// Finds a built-in asset (one made in code, like the primitive meshes) by its full path, or nullptr.
using BuiltInAssets = std::function<Asset*(std::string_view path)>;
// Turns a file's bytes into an asset; throws ContentError (naming `file`) on bad data.
// The bytes are the loader's to keep (a lazily decoded asset holds on to them).
using FileLoader = std::function<std::unique_ptr<Asset>(const std::string& file, std::string bytes)>;

class AssetTypes {
public:
    // The one table of the process.
    static AssetTypes& Get();

    // Makes T loadable from a JSON file whose "type" is T's type name.
    template <class T>
    void RegisterJsonType() {
        AddJsonType(T::kTypeName, [] { return std::unique_ptr<Asset>(new T()); });
    }
    void AddJsonType(std::string_view name, AssetFactory factory);
    // Loads files with `extension` (no dot, lower case) through `loader`; registering again replaces it.
    void RegisterFileLoader(const std::string& extension, FileLoader loader);

    // Serves resource paths under `prefix` ("Primitives/") from `find` instead of files.
    void RegisterBuiltIn(std::string prefix, BuiltInAssets find);
    // The built-in asset at `path`, or nullptr when no built-in prefix holds it.
    Asset* FindBuiltIn(std::string_view path) const;
    // The factory of the JSON asset type `name`, or nullptr.
    AssetFactory FindJsonType(std::string_view name) const;
    // The loader of `extension`, or nullptr.
    const FileLoader* FindFileLoader(std::string_view extension) const;
    // Extensions a resource path may have, in the order that wins when several
    // files share a path: "json", "txt", "png", then the others as registered.
    const std::vector<std::string>& Extensions() const { return extensions_; }

private:
    AssetTypes();

    std::unordered_map<std::string, AssetFactory> jsonTypes_;
    std::unordered_map<std::string, FileLoader> loaders_;
    std::vector<std::string> extensions_;
    std::vector<std::pair<std::string, BuiltInAssets>> builtIns_;
};

}  // namespace evo
