/*
 * Turns parsed object entries into live scene objects in two passes. Build makes the tree, copying
 * template trees where asked, and sets tag, active state and transform at once, but only queues
 * component fields and overrides. Fill then reads the queues, when all objects of the file exist,
 * so Resolve can find a target that stands later in the file. The queues hold pointers into the
 * caller's JSON and into the scene, so the document must stay alive and unchanged until Fill
 * returns. Bad input throws through ContentPlace::Fail, and the caller destroys what Tops lists.
 */
#include "engine/content/object_loader.h"

#include <algorithm>
#include <span>

#include "engine/content/instantiate.h"
#include "engine/content/json_reader.h"
#include "engine/content/resources.h"
#include "engine/core/scene.h"
#include "engine/core/type_registry.h"

namespace evo {

namespace {

// Whitelist for an entry's keys: BuildAt fails on a key outside it, so a misspelt field is
// reported instead of being silently dropped.
constexpr std::string_view kEntryKeys[] = {"name",     "tag",      "active",   "transform",
                                           "components", "children", "template", "overrides"};
constexpr std::string_view kOverrideKeys[] = {"object", "component", "fields", "active", "tag", "transform"};
constexpr std::string_view kComponentReserved[] = {"type"};

bool IsOneOf(std::string_view key, std::span<const std::string_view> keys) {
    return std::find(keys.begin(), keys.end(), key) != keys.end();
}

// A top object has an empty parent path and gets no leading slash: "" and "Gate" give "Gate",
// "Game" and "Gate" give "Game/Gate".
std::string JoinPath(const std::string& parent, const std::string& name) {
    return parent.empty() ? name : parent + "/" + name;
}

std::string Indexed(const char* field, std::size_t i) { return std::string(field) + "[" + std::to_string(i) + "]"; }

}  // namespace

ObjectLoader::ObjectLoader(Resources& resources, std::string file, FileKind kind)
    : resources_(resources), file_(std::move(file)), kind_(kind) {}

ContentPlace ObjectLoader::At(const std::string& object, std::string field) const {
    return ContentPlace{file_, 0, object, {}, std::move(field)};
}

// Paths start afresh at this entry, whatever parent it hangs under, so messages stay relative to
// the file and not to the scene.
SceneObject& ObjectLoader::Build(const Json& entry, SceneObject* parent, const std::string& defaultName) {
    return BuildAt(entry, parent, defaultName, {}, true);
}

SceneObject& ObjectLoader::BuildAt(const Json& entry, SceneObject* parent, const std::string& defaultName,
                                   const std::string& parentPath, bool top) {
    if (!entry.is_object()) {
        At(JoinPath(parentPath, defaultName)).Fail("an object entry must be a JSON object, got " + JsonKindName(entry));
    }
    // The name is settled in order: the entry's own, else that of the copied template root, else
    // defaultName.
    std::string name = defaultName;
    const bool named = entry.contains("name");
    if (named) {
        if (!entry["name"].is_string()) At(JoinPath(parentPath, defaultName), "name").Fail("expected a string");
        name = entry["name"].get<std::string>();
    }
    std::string templatePath;
    if (entry.contains("template")) {
        const Json& value = entry["template"];
        if (!value.is_string()) At(JoinPath(parentPath, name), "template").Fail("expected a resource path");
        templatePath = value.get<std::string>();
        // Provisional: it serves messages until the copy exists and its root's real name replaces
        // it below.
        if (!named) name = std::string(ResourceStem(templatePath));
    }
    const std::string path = JoinPath(parentPath, name);
    for (const auto& item : entry.items()) {
        if (!IsOneOf(item.key(), kEntryKeys)) At(path, item.key()).Fail("unknown field");
    }

    SceneObject* object = nullptr;
    if (!templatePath.empty()) {
        SceneObject& original = resources_.RequireTemplate(templatePath, At(path, "template"));
        object = &CopyTreeInBuild(original, parent);
        if (named) {
            object->SetName(name);
        } else {
            name = object->Name();
        }
    } else {
        if (entry.contains("overrides")) At(path, "overrides").Fail("overrides need a \"template\"");
        object = &resources_.GetScene().CreateObject(name, parent);
    }
    const std::string finalPath = JoinPath(parentPath, name);
    // Recorded before the steps below, which can throw, so the caller's cleanup finds this object.
    // Children are not recorded, as they hang below a top.
    if (top) tops_.push_back(object);

    ApplyObjectFields(*object, entry, finalPath);
    if (entry.contains("components")) AddComponents(*object, entry["components"], finalPath);
    // Stores the address of the JSON value, not a copy. Queued before the children are built, so
    // an outer entry's overrides are applied ahead of those of its children.
    if (entry.contains("overrides")) overrides_.push_back({object, &entry["overrides"], finalPath, templatePath});
    if (entry.contains("children")) {
        const Json& children = entry["children"];
        if (!children.is_array()) At(finalPath, "children").Fail("expected an array, got " + JsonKindName(children));
        for (const Json& child : children) BuildAt(child, object, "Object", finalPath, false);
    }
    return *object;
}

// A missing key leaves the object as it is, which lets the same code serve new objects, template
// copies and overrides.
void ObjectLoader::ApplyObjectFields(SceneObject& object, const Json& entry, const std::string& path) {
    if (auto it = entry.find("tag"); it != entry.end()) {
        if (!it->is_string()) At(path, "tag").Fail("expected a string, got " + JsonKindName(*it));
        object.SetTag(it->get<std::string>());
    }
    if (auto it = entry.find("active"); it != entry.end()) {
        if (!it->is_boolean()) At(path, "active").Fail("expected true or false, got " + JsonKindName(*it));
        object.SetActive(it->get<bool>());
    }
    if (auto it = entry.find("transform"); it != entry.end()) {
        if (!it->is_object()) At(path, "transform").Fail("expected an object, got " + JsonKindName(*it));
        // Read in the first pass without a resolver, since a transform has no references to wait
        // for.
        JsonReader reader(*it, ContentPlace{file_, 0, path, "Transform", {}}, nullptr);
        reader.Read(object.GetTransform());
    }
}

void ObjectLoader::AddComponents(SceneObject& object, const Json& list, const std::string& path) {
    if (!list.is_array()) At(path, "components").Fail("expected an array, got " + JsonKindName(list));
    for (std::size_t i = 0; i < list.size(); ++i) {
        const Json& entry = list[i];
        const auto type = entry.is_object() ? entry.find("type") : entry.end();
        if (!entry.is_object() || type == entry.end() || !type->is_string()) {
            At(path, Indexed("components", i)).Fail("a component is an object with a \"type\"");
        }
        const std::string typeName = type->get<std::string>();
        const TypeInfo* info = TypeRegistry::Get().Find(typeName);
        // An object already has its transform, so listing one as a component is refused with a
        // hint at the right key.
        if (info == nullptr || typeName == Transform::kTypeName) {
            At(path, Indexed("components", i))
                .Fail(typeName == Transform::kTypeName ? "the transform is written as \"transform\""
                                                       : "unknown component type '" + typeName + "'");
        }
        // Made with its default fields; reading them waits for Fill because they may refer to
        // objects not built yet.
        Component& made = object.Attach(info->create());
        fields_.push_back({&made, &entry, path});
    }
}

// Overrides come second, so where one names a component that the entry also lists under
// "components", the override's values win.
void ObjectLoader::Fill() {
    for (const PendingFields& pending : fields_) {
        JsonReader reader(*pending.fields, ContentPlace{file_, 0, pending.object, std::string(pending.component->TypeName()), {}},
                          this, kComponentReserved);
        reader.Read(*pending.component);
    }
    for (const PendingOverrides& pending : overrides_) ApplyOverrides(pending);
}

void ObjectLoader::ApplyOverrides(const PendingOverrides& pending) {
    const Json& list = *pending.overrides;
    if (!list.is_array()) At(pending.object, "overrides").Fail("expected an array, got " + JsonKindName(list));
    for (std::size_t i = 0; i < list.size(); ++i) {
        const Json& entry = list[i];
        const ContentPlace here = At(pending.object, Indexed("overrides", i));
        if (!entry.is_object()) here.Fail("an override is an object, got " + JsonKindName(entry));
        for (const auto& item : entry.items()) {
            if (!IsOneOf(item.key(), kOverrideKeys)) here.Fail("unknown field '" + item.key() + "'");
        }
        std::string below;
        if (auto it = entry.find("object"); it != entry.end()) {
            if (!it->is_string()) here.Fail("\"object\" is a path below the template's root");
            below = it->get<std::string>();
        }
        // Looked up from the copy's root after the whole file is built, so the path can also reach
        // children that the entry added.
        SceneObject* target = below.empty() ? pending.root : pending.root->Find(below);
        if (target == nullptr) here.Fail("template '" + pending.templatePath + "' has no object '" + below + "'");
        const std::string targetPath = below.empty() ? pending.object : pending.object + "/" + below;
        ApplyObjectFields(*target, entry, targetPath);

        const auto component = entry.find("component");
        const auto fields = entry.find("fields");
        if (component == entry.end()) {
            if (fields != entry.end()) here.Fail("\"fields\" need a \"component\"");
            continue;
        }
        if (!component->is_string()) here.Fail("\"component\" is a type name");
        if (fields == entry.end() || !fields->is_object()) here.Fail("\"fields\" must be an object");
        const std::string typeName = component->get<std::string>();
        Component* found = nullptr;
        // Stops at the first component of that type; a second one of the same type cannot be
        // overridden.
        for (const auto& c : target->Components()) {
            if (c->TypeName() == typeName) {
                found = c.get();
                break;
            }
        }
        if (found == nullptr) here.Fail("'" + targetPath + "' has no component " + typeName);
        JsonReader reader(*fields, ContentPlace{file_, 0, targetPath, typeName, {}}, this);
        reader.Read(*found);
    }
}

// "Game/Trash" in a scene splits into the top name "Game" and the rest "Trash", which is searched
// below that top. A template has one root whose name is not part of the path.
SceneObject* ObjectLoader::FindInFile(const std::string& path) const {
    if (tops_.empty()) return nullptr;
    if (kind_ == FileKind::Template) return path.empty() ? tops_.front() : tops_.front()->Find(path);
    const std::size_t slash = path.find('/');
    const std::string_view topName = std::string_view(path).substr(0, slash);
    for (SceneObject* top : tops_) {
        if (top->Name() != topName) continue;
        if (slash == std::string::npos) return top;
        // Top names may repeat, so a miss below this one moves on to the next top of the same
        // name.
        if (SceneObject* found = top->Find(std::string_view(path).substr(slash + 1))) return found;
    }
    return nullptr;
}

// The reader in Fill is given this object as its resolver. Values without an "object" key, such as
// resource paths and {"scene": path}, are passed on to Resources, which knows nothing of this
// file's tops.
Object* ObjectLoader::Resolve(const Json& value, const RefTarget& target, std::string& problem) {
    if (!value.is_object() || !value.contains("object")) return resources_.Resolve(value, target, problem);
    for (const auto& item : value.items()) {
        if (item.key() != "object" && item.key() != "component") {
            problem = "an object reference has only \"object\" and \"component\"";
            return nullptr;
        }
    }
    const Json& path = value["object"];
    const auto component = value.find("component");
    if (!path.is_string() || (component != value.end() && !component->is_string())) {
        problem = "\"object\" and \"component\" are strings";
        return nullptr;
    }
    SceneObject* object = FindInFile(path.get<std::string>());
    if (object == nullptr) {
        problem = "no object '" + path.get<std::string>() + "' in " + file_;
        return nullptr;
    }
    return PickReferenceTarget(*object, component == value.end() ? std::string() : component->get<std::string>(),
                               target, problem);
}

}  // namespace evo
