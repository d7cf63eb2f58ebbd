#pragma once
// Resources: everything authored, by resource path (see content_files.h for
// paths, object_loader.h for the file format). One per scene: add it with
// `scene.AddSystem<Resources>(scene, contentRoot)` at start-up and reach it
// with `Resources::Of(scene)`.
//
// Templates are live objects: loading one builds its tree, inactive, under the
// hidden persistent root "Templates", so no creation step runs on it; copies are
// made with Instantiate (instantiate.h). Loaded assets, texts and templates are
// cached by path until Unload or UnloadUnused.

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "engine/content/content_files.h"
#include "engine/content/content_place.h"
#include "engine/content/json_text.h"
#include "engine/content/reference_resolver.h"
#include "engine/content/text_asset.h"
#include "engine/core/asset.h"
#include "engine/core/scene_object.h"
#include "engine/core/scene_system.h"

namespace evo {

class Resources final : public SceneSystem, public ReferenceResolver {
public:
    // Serves the files under `root` to `scene`.
    Resources(Scene& scene, std::filesystem::path root);
    ~Resources() override;
    Resources(const Resources&) = delete;
    Resources& operator=(const Resources&) = delete;

    // The Resources of `scene`; throws std::logic_error when none was added.
    static Resources& Of(const Scene& scene);
    Scene& GetScene() const { return scene_; }
    const std::filesystem::path& Root() const { return files_.Root(); }

    // One resource as T: an asset type, TextAsset, SceneObject (a template's
    // root) or a component type (that component on a template's root). None
    // when no file exists or it holds no T; ContentError when the file is bad.
    template <class T>
    Ref<T> Load(std::string_view path);
    // `prefix` + startIndex, + startIndex + 1, ... up to the first that is missing.
    template <class T>
    std::vector<Ref<T>> LoadIterator(std::string_view prefix, int startIndex = 0);
    // Every T below the folder `folder`, keyed by name (a later one of the same name wins).
    template <class T>
    std::map<std::string, Ref<T>> LoadFolder(std::string_view folder);

    // The asset at `path` (a JSON asset, a text, a decoded file), or nullptr.
    Asset* LoadAsset(std::string_view path);
    // The text of the ".json" or ".txt" file at `path`, or nullptr.
    TextAsset* LoadText(std::string_view path);
    // The parsed text at `path` (comments allowed), or nothing when missing.
    std::optional<Json> LoadJson(std::string_view path);
    // The root of the template at `path`, or nullptr.
    SceneObject* LoadTemplate(std::string_view path);
    // Builds the scene file at `path` ({"objects": [...]}) inside one build:
    // creation steps run at the end, in execution order then document order.
    // Throws ContentError, leaving nothing built, when the file is missing or bad.
    void LoadScene(std::string_view path);

    // Frees what was loaded from `path` (references to it become none).
    void Unload(std::string_view path);
    // Frees the cached assets and texts that no reflected field of a scene
    // object, template or reachable asset refers to; returns how many. A
    // reference kept only in a field that no Reflect names is not seen.
    int UnloadUnused();

    // The object file text of `object`'s tree (a debug dump that loads back).
    std::string Dump(const SceneObject& object) const;
    // The resource path `object` was loaded from (an asset, a template root or a
    // component on one); empty otherwise.
    std::string PathOf(const Object& object) const;
    // Whether files are read whole as they load (pictures decoded, models read;
    // off: on first use). The content checker turns it on, so a file that does
    // not read is reported.
    void SetDecodeOnLoad(bool decode) { decodeOnLoad_ = decode; }
    // Reads every loaded asset whole now, for a start with time to spare on
    // another thread; one that does not read is left to fail where it is first
    // used, as it would have.
    void ReadAllNow();
    // The hidden parent of every loaded template.
    SceneObject& TemplatesRoot() const { return *templates_; }

    // The template at `path` for a "template" entry at `where`: ContentError
    // when missing, not a template, or being loaded (a cycle).
    SceneObject& RequireTemplate(const std::string& path, const ContentPlace& where);
    // Resource paths and {"scene": path} references.
    Object* Resolve(const Json& value, const RefTarget& target, std::string& problem) override;

private:
    struct Entry {
        std::string file;  // content-relative file name, for messages
        std::string extension;
        std::unique_ptr<Asset> asset;
        std::unique_ptr<TextAsset> text;
        Ref<SceneObject> root;
        bool loaded = false;
        bool loading = false;
    };

    // The file of `path`, or nullptr when none exists. Where a path's file was
    // found is kept, so a path met again (a template or material named by many
    // entries) costs no look on disk.
    const ContentFile* Locate(std::string_view path);
    // The entry of `path` with what its file holds loaded, or nullptr when no
    // file exists. A template is built only when `templates` is set, so asking
    // a JSON data file for an asset is no error.
    Entry* Fetch(std::string_view path, bool templates);
    // Loads the file into `entry`; false when it is a template left unbuilt.
    bool LoadEntry(Entry& entry, const std::string& path, const ContentFile& file, bool templates);
    void BuildTemplate(Entry& entry, const std::string& path, const Json& document);
    std::unique_ptr<Asset> MakeJsonAsset(const Entry& entry, const Json& document);
    Object* ResolvePath(const std::string& path, const RefTarget& target, std::string& problem);
    Json DumpObject(const SceneObject& object, const SceneObject& top) const;
    template <class T>
    static const std::string& NameOf(const T& object);

    Scene& scene_;
    ContentFiles files_;
    Ref<SceneObject> templates_;
    std::unordered_map<std::string, Entry> entries_;
    std::unordered_map<std::string, ContentFile> located_;
    std::vector<std::string> loading_;
    bool decodeOnLoad_ = false;
};

template <class T>
Ref<T> Resources::Load(std::string_view path) {
    if constexpr (std::is_same_v<T, TextAsset>) {
        return Ref<T>(LoadText(path));
    } else if constexpr (std::is_base_of_v<Asset, T>) {
        return Ref<T>(dynamic_cast<T*>(LoadAsset(path)));
    } else if constexpr (std::is_same_v<T, SceneObject>) {
        return Ref<T>(LoadTemplate(path));
    } else {
        static_assert(std::is_base_of_v<Component, T>, "Load gives assets, templates and their components");
        SceneObject* root = LoadTemplate(path);
        return Ref<T>(root ? root->GetComponent<T>() : nullptr);
    }
}

template <class T>
std::vector<Ref<T>> Resources::LoadIterator(std::string_view prefix, int startIndex) {
    std::vector<Ref<T>> found;
    for (int i = startIndex;; ++i) {
        Ref<T> next = Load<T>(std::string(prefix) + std::to_string(i));
        if (next == nullptr) break;
        found.push_back(next);
    }
    return found;
}

template <class T>
const std::string& Resources::NameOf(const T& object) {
    if constexpr (std::is_base_of_v<Component, T>) {
        return object.Owner().Name();
    } else {
        return object.Name();
    }
}

template <class T>
std::map<std::string, Ref<T>> Resources::LoadFolder(std::string_view folder) {
    std::map<std::string, Ref<T>> found;
    for (const std::string& path : files_.List(folder)) {
        if (Ref<T> item = Load<T>(path); item != nullptr) found[NameOf(*item)] = item;
    }
    return found;
}

}  // namespace evo
