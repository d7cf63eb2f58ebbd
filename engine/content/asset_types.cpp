/*
 * Holds the process-wide tables that turn a type name, a file extension or a path prefix into the
 * code that makes or finds an asset. The constructor registers the text and image loaders on first
 * use of Get, so they come before what other areas add.
 */
#include "engine/content/asset_types.h"

#include <algorithm>

#include "engine/content/png_texture.h"
#include "engine/content/text_asset.h"

namespace evo {

AssetTypes& AssetTypes::Get() {
    static AssetTypes types;
    return types;
}

// "json" is listed as an extension but gets no file loader here, so FindFileLoader("json") gives
// nullptr unless one is registered.
AssetTypes::AssetTypes() : extensions_{"json"} {
    RegisterFileLoader("txt", [](const std::string&, std::string bytes) {
        return std::unique_ptr<Asset>(new TextAsset(std::move(bytes)));
    });
    RegisterFileLoader("png", [](const std::string& file, std::string bytes) {
        return std::unique_ptr<Asset>(PngTexture(file, std::move(bytes)));
    });
}

void AssetTypes::AddJsonType(std::string_view name, AssetFactory factory) { jsonTypes_[std::string(name)] = factory; }

void AssetTypes::RegisterFileLoader(const std::string& extension, FileLoader loader) {
    // Registering an extension again swaps its loader but keeps its place in the search order.
    if (std::find(extensions_.begin(), extensions_.end(), extension) == extensions_.end()) {
        extensions_.push_back(extension);
    }
    loaders_[extension] = std::move(loader);
}

AssetFactory AssetTypes::FindJsonType(std::string_view name) const {
    auto it = jsonTypes_.find(std::string(name));
    return it == jsonTypes_.end() ? nullptr : it->second;
}

const FileLoader* AssetTypes::FindFileLoader(std::string_view extension) const {
    auto it = loaders_.find(std::string(extension));
    // Points into the map: it survives later insertions, but registering the same extension again
    // changes the loader behind it.
    return it == loaders_.end() ? nullptr : &it->second;
}

void AssetTypes::RegisterBuiltIn(std::string prefix, BuiltInAssets find) {
    builtIns_.emplace_back(std::move(prefix), std::move(find));
}

Asset* AssetTypes::FindBuiltIn(std::string_view path) const {
    for (const auto& [prefix, find] : builtIns_) {
        // The first registered prefix that matches decides: if its finder returns nullptr, later
        // prefixes are not tried. Register "A/B/" before "A/" if both are needed.
        if (path.starts_with(prefix)) return find(path);
    }
    return nullptr;
}

}  // namespace evo
