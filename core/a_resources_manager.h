#pragma once
// AResourcesManager: resource loading by path for game and kit scripts, over the
// scene's Resources. Loads of many files log one "[Corelane - Ressource Loader] "
// line when the kit's log category is resource loading. A request to free unused
// assets is made in the next frame step, once however often it was asked.

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/qz_behaviour.h"
#include "engine/content/json_reader.h"
#include "engine/content/resources.h"
#include "engine/platform/log.h"

namespace evo {

class AResourcesManager : public QZBehaviour {
    EVO_TYPE(AResourcesManager)

public:
    // One T by resource path; none when missing.
    template <class T>
    Ref<T> Load(std::string_view path) {
        return Resources::Of(GetScene()).Load<T>(path);
    }
    // `path` + startIndex, + startIndex + 1, ... up to the first missing index, in index order.
    template <class T>
    std::vector<Ref<T>> LoadIterator(std::string_view path, int startIndex = 0) {
        std::vector<Ref<T>> found = Resources::Of(GetScene()).LoadIterator<T>(path, startIndex);
        LogLoad(path, found.size(), T::kTypeName);
        return found;
    }
    // Every T under the folder `path`, keyed by object name (a later one replaces an earlier).
    template <class T>
    std::map<std::string, Ref<T>> LoadDictionary(std::string_view path) {
        std::map<std::string, Ref<T>> found = Resources::Of(GetScene()).LoadFolder<T>(path);
        LogLoad(path, found.size(), T::kTypeName);
        return found;
    }
    // The text asset `file` read into a T (a struct with Reflect); none, logged, when it is missing.
    template <class T>
    std::optional<T> LoadJson(std::string_view file) {
        std::optional<Json> document = Resources::Of(GetScene()).LoadJson(file);
        if (!document) {
            Log::Info("[JSON]: " + std::string(file) + " not found !");
            return std::nullopt;
        }
        T value{};
        ContentPlace place;
        place.file = std::string(file);
        JsonReader(*document, place, &Resources::Of(GetScene())).Read(value);
        return value;
    }
    // Asks for unused assets to be freed in the next frame step.
    void UnloadUnusedAssets() { needUnload_ = true; }
    // Logs "[Corelane - Ressource Loader] " + `message` when the kit logs resource loading.
    static void DebugLog(std::string_view message);
    // Kept for the loaders that call it; it checks nothing.
    static void DebugCheckNbResources(std::string_view path, int nb);

    // Whether an unload is pending.
    bool needUnload() const { return needUnload_; }

    // A pending unload is made here.
    void OnFrame() override;

private:
    // The load line of a many-file load.
    static void LogLoad(std::string_view path, std::size_t count, std::string_view typeName);

    bool needUnload_ = false;
};

}  // namespace evo
