/*
 * Loads content files by path and keeps the results in entries_, where one entry can hold a text
 * beside an asset or a template root. Fetch returns an entry that is loaded or loading, else has
 * LoadEntry read the file and choose by extension and JSON keys what to make. Reading fields calls
 * back through Resolve into Fetch, so one load can start others. Scenes bypass the cache:
 * LoadScene builds straight into the scene. Unload drops one path, UnloadUnused frees assets that
 * reflected fields no longer reach, and Dump writes an object tree back in the format the loader
 * reads.
 */
#include "engine/content/resources.h"

#include <stdexcept>
#include <unordered_set>

#include "engine/content/asset_types.h"
#include "engine/content/json_reader.h"
#include "engine/content/json_writer.h"
#include "engine/content/object_loader.h"
#include "engine/core/reference_visitor.h"
#include "engine/core/scene.h"

namespace evo {

namespace {

constexpr std::string_view kAssetReserved[] = {"type"};

bool IsText(const std::string& extension) { return extension == "json" || extension == "txt"; }

// Collects every handle that reflected fields refer to.
class ReferenceMarker final : public ReferenceVisitor {
public:
    explicit ReferenceMarker(std::vector<ObjectHandle>& out) : out_(out) {}
    void Reference(std::string_view, ObjectHandle& h, const RefTarget&) override {
        if (!h.IsNone()) out_.push_back(h);
    }

private:
    std::vector<ObjectHandle>& out_;
};

// Index in the high half, generation in the low: index 2, generation 5 gives 0x200000005. A reused
// index with a new generation thus gets another key.
std::uint64_t KeyOf(ObjectHandle h) { return (std::uint64_t{h.index} << 32) | h.generation; }

// Path of `object` below `top` ("" for `top` itself).
std::string PathBelow(const SceneObject& object, const SceneObject& top) {
    std::string path;
    // Walks up from the object, so `object` must lie at or below `top`; otherwise the walk would
    // run past the root. For Head under Body it goes "Head", then "Body/Head".
    for (const SceneObject* o = &object; o != &top; o = o->Parent()) path = path.empty() ? o->Name() : o->Name() + "/" + path;
    return path;
}

}  // namespace

Resources::Resources(Scene& scene, std::filesystem::path root) : scene_(scene), files_(std::move(root)) {
    // Cached template trees hang under this one holder. It is inactive, and kept on load because
    // entries_ goes on referring to the roots below it.
    SceneObject& templates = scene_.CreateObject("Templates");
    templates.SetActive(false);
    templates.SetKeepOnLoad(true);
    templates_ = templates;
}

Resources::~Resources() = default;

Resources& Resources::Of(const Scene& scene) {
    Resources* resources = scene.FindSystem<Resources>();
    if (resources == nullptr) throw std::logic_error("the scene has no Resources system");
    return *resources;
}

// Remembers found files but not misses, so a missing path is looked up again on the next call. The
// pointer must not be used after Unload drops the path.
const ContentFile* Resources::Locate(std::string_view path) {
    std::string key(path);
    if (auto it = located_.find(key); it != located_.end()) return &it->second;
    std::optional<ContentFile> file = files_.Find(path);
    if (!file) return nullptr;
    return &located_.emplace(std::move(key), std::move(*file)).first->second;
}

Resources::Entry* Resources::Fetch(std::string_view path, bool templates) {
    std::string key(path);
    // An entry still loading is returned unfinished, which ends the recursion when a template's
    // fields name its own path.
    if (auto it = entries_.find(key); it != entries_.end() && (it->second.loaded || it->second.loading)) {
        return &it->second;
    }
    const ContentFile* file = Locate(path);
    if (!file) return nullptr;
    Entry& entry = entries_[key];
    entry.file = file->name;
    entry.extension = file->extension;
    bool loaded = false;
    // LoadEntry may fetch other paths and insert into entries_ while `entry` is held, so the map
    // must keep references to its elements stable.
    try {
        loaded = LoadEntry(entry, key, *file, templates);
    } catch (...) {
        // Nothing half-loaded stays cached; a text read on its own stays.
        if (SceneObject* root = entry.root.Get()) scene_.Destroy(*root);
        entry.root = nullptr;
        entry.asset.reset();
        if (entry.text == nullptr) entries_.erase(key);
        throw;
    }
    // Stays false for a template file that was asked for as an asset, so a later request with
    // `templates` set reads it again and builds it.
    entry.loaded = loaded;
    return &entry;
}

bool Resources::LoadEntry(Entry& entry, const std::string& path, const ContentFile& file, bool templates) {
    std::string bytes = files_.Read(file);
    std::unique_ptr<Asset> asset;
    if (file.extension == "json") {
        const Json document = ParseJsonText(bytes, file.name);
        if (!document.is_object()) ContentPlace{file.name, 0, {}, {}, {}}.Fail("expected a JSON object at the top");
        // Counts as loaded with nothing in it, which ResolvePath reports as a scene and
        // RequireTemplate as not a template.
        if (document.contains("objects")) return true;  // a scene: LoadScene builds it
        if (!document.contains("type")) {
            if (!templates) return false;
            BuildTemplate(entry, path, document);
            return true;
        }
        asset = MakeJsonAsset(entry, document);
    } else if (file.extension == "txt") {
        if (entry.text == nullptr) entry.text = std::make_unique<TextAsset>(bytes);
        entry.text->SetPath(path);
        entry.text->SetName(std::string(ResourceStem(path)));
        return true;
    } else {
        asset = (*AssetTypes::Get().FindFileLoader(file.extension))(file.name, std::move(bytes));
        // Decoding here puts a failure inside Fetch's try, so a broken file is dropped at load
        // time and not found out at first use.
        if (decodeOnLoad_) asset->ReadNow();
    }
    asset->SetPath(path);
    asset->SetName(std::string(ResourceStem(path)));
    entry.asset = std::move(asset);
    return true;
}

// The "type" key picks the factory, and the reader fills the new asset from the rest. `this` is
// the resolver, so an asset can refer to resources and scene objects but not by {"object": path},
// which needs a file of objects.
std::unique_ptr<Asset> Resources::MakeJsonAsset(const Entry& entry, const Json& document) {
    const Json& type = document["type"];
    const ContentPlace place{entry.file, 0, {}, {}, "type"};
    if (!type.is_string()) place.Fail("an asset type is a string, got " + JsonKindName(type));
    const AssetFactory factory = AssetTypes::Get().FindJsonType(type.get<std::string>());
    if (factory == nullptr) place.Fail("unknown asset type '" + type.get<std::string>() + "'");
    std::unique_ptr<Asset> asset = factory();
    JsonReader reader(document, ContentPlace{entry.file, 0, {}, type.get<std::string>(), {}}, this, kAssetReserved);
    reader.Read(*asset);
    asset->OnLoaded();
    return asset;
}

void Resources::BuildTemplate(Entry& entry, const std::string& path, const Json& document) {
    // RequireTemplate reads this flag to detect a cycle, and loading_ to print its chain; both
    // must be undone on either way out.
    entry.loading = true;
    loading_.push_back(path);
    ObjectLoader loader(*this, entry.file, ObjectLoader::FileKind::Template);
    Scene::BuildScope build(scene_);
    try {
        // The root is stored before Fill, so a field naming this template's own path resolves to
        // the tree being built.
        entry.root = loader.Build(document, &TemplatesRoot(), std::string(ResourceStem(path)));
        loader.Fill();
    } catch (...) {
        // Marked inside the build, so the half-made tree never runs a hook.
        for (SceneObject* top : loader.Tops()) scene_.Destroy(*top);
        entry.loading = false;
        loading_.pop_back();
        throw;
    }
    entry.loading = false;
    loading_.pop_back();
}

Asset* Resources::LoadAsset(std::string_view path) {
    if (Asset* builtIn = AssetTypes::Get().FindBuiltIn(path)) return builtIn;
    Entry* entry = Fetch(path, false);
    if (entry == nullptr) return nullptr;
    return entry->asset ? entry->asset.get() : entry->text.get();
}

// Shares the entry with Fetch but leaves `loaded` alone, so a JSON file read as text can still be
// loaded as its asset or template.
TextAsset* Resources::LoadText(std::string_view path) {
    const std::string key(path);
    if (auto it = entries_.find(key); it != entries_.end() && it->second.text) return it->second.text.get();
    const ContentFile* file = Locate(path);
    if (!file || !IsText(file->extension)) return nullptr;
    auto text = std::make_unique<TextAsset>(files_.Read(*file));
    text->SetPath(key);
    text->SetName(std::string(ResourceStem(key)));
    Entry& entry = entries_[key];
    entry.file = file->name;
    entry.extension = file->extension;
    entry.text = std::move(text);
    return entry.text.get();
}

void Resources::ReadAllNow() {
    for (auto& [path, entry] : entries_) {
        if (entry.asset == nullptr) continue;
        try {
            entry.asset->ReadNow();
        } catch (const ContentError&) {
        }
    }
}

std::optional<Json> Resources::LoadJson(std::string_view path) {
    const TextAsset* text = LoadText(path);
    if (text == nullptr) return std::nullopt;
    // The lookup cannot miss, as a non-null text means LoadText has the path in entries_. The
    // document is parsed anew on each call.
    return ParseJsonText(text->Text(), entries_.at(std::string(path)).file);
}

SceneObject* Resources::LoadTemplate(std::string_view path) {
    Entry* entry = Fetch(path, true);
    return entry ? entry->root.Get() : nullptr;
}

SceneObject& Resources::RequireTemplate(const std::string& path, const ContentPlace& where) {
    // Must come before Fetch, which would hand back the unfinished entry. If A uses B and B uses
    // A, loading_ holds A and B, and the message reads "A -> B -> A".
    if (auto it = entries_.find(path); it != entries_.end() && it->second.loading) {
        std::string cycle;
        for (const std::string& p : loading_) cycle += p + " -> ";
        where.Fail("template cycle: " + cycle + path);
    }
    if (std::string problem = ContentFiles::PathProblem(path); !problem.empty()) where.Fail(problem);
    Entry* entry = Fetch(path, true);
    if (entry == nullptr) where.Fail("no template '" + path + "'");
    if (entry->root == nullptr) where.Fail("'" + path + "' (" + entry->file + ") is not a template");
    return *entry->root;
}

// Each call reads the file again and adds a new set of objects; nothing of the scene is cached.
// `document` must outlive loader.Fill, which still points into it.
void Resources::LoadScene(std::string_view path) {
    const std::optional<ContentFile> file = files_.Find(path);
    if (!file || file->extension != "json") throw ContentError("no scene '" + std::string(path) + "' (no " + std::string(path) + ".json)");
    const std::string text = files_.Read(*file);
    const Json document = ParseJsonText(text, file->name);
    const ContentPlace top{file->name, 0, {}, {}, {}};
    if (!document.is_object() || !document.contains("objects") || !document["objects"].is_array()) {
        top.Fail("a scene file is {\"objects\": [...]}");
    }
    for (const auto& item : document.items()) {
        if (item.key() != "objects") ContentPlace{file->name, 0, {}, {}, item.key()}.Fail("unknown field");
    }
    ObjectLoader loader(*this, file->name, ObjectLoader::FileKind::Scene);
    Scene::BuildScope build(scene_);
    try {
        for (const Json& entry : document["objects"]) loader.Build(entry, nullptr, "Object");
        loader.Fill();
    } catch (...) {
        for (SceneObject* object : loader.Tops()) scene_.Destroy(*object);
        throw;
    }
}

Object* Resources::Resolve(const Json& value, const RefTarget& target, std::string& problem) {
    if (value.is_string()) return ResolvePath(value.get<std::string>(), target, problem);
    if (value.is_object() && value.contains("scene")) {
        const Json& path = value["scene"];
        const auto component = value.find("component");
        if (!path.is_string() || (component != value.end() && !component->is_string()) ||
            value.size() != (component == value.end() ? 1u : 2u)) {
            problem = "a scene reference is {\"scene\": path, \"component\": type}";
            return nullptr;
        }
        SceneObject* object = scene_.Find(path.get<std::string>());
        if (object == nullptr) {
            problem = "no object '" + path.get<std::string>() + "' in the scene";
            return nullptr;
        }
        return PickReferenceTarget(*object, component == value.end() ? std::string() : component->get<std::string>(),
                                   target, problem);
    }
    problem = "expected a resource path or {\"scene\": path}";
    return nullptr;
}

Object* Resources::ResolvePath(const std::string& path, const RefTarget& target, std::string& problem) {
    problem = ContentFiles::PathProblem(path);
    if (!problem.empty()) return nullptr;
    if (Asset* builtIn = AssetTypes::Get().FindBuiltIn(path)) {
        if (target.accepts(builtIn)) return builtIn;
        problem = "'" + path + "' is a " + std::string(builtIn->TypeName()) + ", not a " + target.typeName;
        return nullptr;
    }
    // A text field takes a JSON file as its text, not as what it would build.
    if (const ContentFile* file = Locate(path); file && IsText(file->extension)) {
        const TextAsset sample;
        if (target.accepts(&sample)) return LoadText(path);
    }
    Entry* entry = Fetch(path, true);
    if (entry == nullptr) {
        problem = "no resource '" + path + "'";
        return nullptr;
    }
    if (SceneObject* root = entry->root.Get()) return PickReferenceTarget(*root, {}, target, problem);
    Object* found = entry->asset ? static_cast<Object*>(entry->asset.get()) : entry->text.get();
    if (found && target.accepts(found)) return found;
    problem = "'" + path + "' is " + (found ? "a " + std::string(found->TypeName()) : std::string("a scene")) +
              ", not a " + target.typeName;
    return nullptr;
}

void Resources::Unload(std::string_view path) {
    auto it = entries_.find(std::string(path));
    // A path being loaded is left alone, because Fetch and BuildTemplate still hold its entry.
    if (it == entries_.end() || it->second.loading) return;
    // The found file is forgotten too, so the next load searches again. Done before
    // entries_.erase, as the key belongs to that entry.
    located_.erase(it->first);
    if (SceneObject* root = it->second.root.Get()) scene_.Destroy(*root);
    entries_.erase(it);
}

// Mark and sweep over reflected fields: handles in the scene's components are the start, and
// assets lead on to further assets. An asset held only by a plain pointer in code counts as unused
// and is freed. Template roots are not freed here.
int Resources::UnloadUnused() {
    std::vector<ObjectHandle> pending;
    ReferenceMarker marker(pending);
    std::vector<Component*> components;
    for (SceneObject* root : scene_.Roots()) root->GetComponentsInChildren<Component>(components, true);
    for (Component* c : components) {
        // A transform holds no references, and its Reflect marks it moved.
        if (c != &c->Owner().GetTransform()) c->Reflect(marker);
    }
    std::unordered_set<std::uint64_t> used;
    while (!pending.empty()) {
        const ObjectHandle h = pending.back();
        pending.pop_back();
        // Skipping handles already seen ends the loop when assets refer to each other.
        if (!used.insert(KeyOf(h)).second) continue;
        if (auto* asset = dynamic_cast<Asset*>(ObjectRegistry::Get().Resolve(h))) asset->Reflect(marker);
    }
    int freed = 0;
    const auto unused = [&](const auto& owned) { return owned && !used.contains(KeyOf(owned->Handle())); };
    for (auto it = entries_.begin(); it != entries_.end();) {
        Entry& entry = it->second;
        if (unused(entry.asset)) {
            entry.asset.reset();
            ++freed;
        }
        if (unused(entry.text)) {
            entry.text.reset();
            ++freed;
        }
        // An entry holding nothing, such as one for a scene file, is dropped; a loading one stays,
        // since Fetch still refers to it.
        if (!entry.loading && !entry.asset && !entry.text && entry.root == nullptr) {
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
    return freed;
}

// Objects and components have a path only when their owner is the root of a cached template; for
// one deeper in the tree the result is empty.
std::string Resources::PathOf(const Object& object) const {
    if (auto* asset = dynamic_cast<const Asset*>(&object)) return asset->Path();
    const SceneObject* owner = dynamic_cast<const SceneObject*>(&object);
    if (auto* component = dynamic_cast<const Component*>(&object)) owner = &component->Owner();
    if (owner == nullptr) return {};
    for (const auto& [path, entry] : entries_) {
        if (entry.root == owner) return path;
    }
    return {};
}

Json Resources::DumpObject(const SceneObject& object, const SceneObject& top) const {
    JsonWriter writer([&](const Object& target) -> Json {
        const auto* component = dynamic_cast<const Component*>(&target);
        const auto* owner = component ? &component->Owner() : dynamic_cast<const SceneObject*>(&target);
        // Tested before PathOf, so references inside the dumped tree stay relative to it even when
        // the tree is a cached template.
        if (owner && owner->IsChildOf(top)) {
            Json ref = {{"object", PathBelow(*owner, top)}};
            if (component) ref["component"] = std::string(component->TypeName());
            return ref;
        }
        if (std::string path = PathOf(target); !path.empty()) return path;
        if (owner == nullptr) return nullptr;  // an asset made at run time
        Json ref = {{"scene", owner->Path()}};
        if (component) ref["component"] = std::string(component->TypeName());
        return ref;
    });
    Json entry = Json::object();
    entry["name"] = object.Name();
    // Tag and active state are left out when they equal the loader's defaults.
    if (object.Tag() != "Untagged") entry["tag"] = object.Tag();
    if (!object.ActiveSelf()) entry["active"] = false;
    const Transform& t = object.GetTransform();
    entry["transform"] = {{"position", Vec3ToJson(t.LocalPosition())},
                          {"rotation", QuatToJson(t.LocalRotation())},
                          {"scale", Vec3ToJson(t.LocalScale())}};
    Json components = Json::array();
    for (const auto& c : object.Components()) {
        // The transform is written above under its own key, and AddComponents would refuse it in
        // this list.
        if (c.get() == &t || c->IsDestroyPending()) continue;
        Json fields = {{"type", std::string(c->TypeName())}};
        writer.Write(*c, fields);
        components.push_back(std::move(fields));
    }
    if (!components.empty()) entry["components"] = std::move(components);
    if (object.ChildCount() > 0) {
        Json children = Json::array();
        // `top` is passed on unchanged, so paths at any depth start from the dumped root.
        for (const SceneObject* child : object.Children()) children.push_back(DumpObject(*child, top));
        entry["children"] = std::move(children);
    }
    return entry;
}

std::string Resources::Dump(const SceneObject& object) const { return DumpObject(object, object).dump(2); }

}  // namespace evo
