#pragma once
// ObjectLoader: builds object trees from content files. Three kinds of JSON file
// sit under the content root (see docs/content-format.md):
//
//   Template:          one object entry at the top.
//   Scene:             {"objects": [ entry, ... ]}, loaded with Resources::LoadScene.
//   JSON asset:        {"type": "Material", ...fields}, a type of AssetTypes.
//
// An object entry:
//   {
//     "name": "Gate",                          // default: the file name for a
//                                              // template, "Object" otherwise
//     "tag": "Portal",                         // default "Untagged"
//     "active": true,                          // default true
//     "transform": {"position": [0, 0, 5],     // local; any part may be left out
//                   "rotation": [0, 90, 0],    // Euler degrees, or [x, y, z, w]
//                   "scale": [1, 1, 1]},
//     "components": [{"type": "BoxCollider", "isTrigger": true}, ...],
//     "children": [entry, ...]
//   }
// An entry may instead start from a template: {"template": "Track/Gate", ...}.
// The template's tree is copied (templates nest), then the entry's name, tag,
// active and transform fields replace the copy root's, its components and
// children are added to the root, and "overrides" change what lies inside:
//   "overrides": [
//     {"object": "Label", "component": "Portal", "fields": {"value": 3}},
//     {"object": "Fx", "active": false, "transform": {"scale": [2, 2, 2]}}
//   ]
// "object" is a path below the copy root ("" or left out: the root itself);
// "component" is the type of the first such component there.
//
// References in fields are written as in reference_resolver.h. An {"object":
// path} is looked up in the same file: below the root in a template ("" is the
// root), from the top objects in a scene ("Game/Trash"). {"scene": path} names
// an object already in the scene, by its full path.
//
// Loading is two passes inside the caller's BuildScope: every object and
// component is made first, then fields are read, so a reference may point
// forward in the file. Errors name the file, the object path and the field.

#include <string>
#include <vector>

#include "engine/content/content_place.h"
#include "engine/content/json_text.h"
#include "engine/content/reference_resolver.h"
#include "engine/core/scene_object.h"

namespace evo {

class Resources;

class ObjectLoader final : public ReferenceResolver {
public:
    enum class FileKind { Template, Scene };

    // Loads entries of the file named `file` (for messages) through `resources`.
    ObjectLoader(Resources& resources, std::string file, FileKind kind);

    // First pass: makes the object of `entry` (and everything below) under
    // `parent`; `defaultName` names it when the entry does not.
    SceneObject& Build(const Json& entry, SceneObject* parent, const std::string& defaultName);
    // Second pass: reads every recorded component's fields and applies overrides.
    void Fill();
    // The top objects built so far (to destroy them when loading fails).
    const std::vector<SceneObject*>& Tops() const { return tops_; }

    Object* Resolve(const Json& value, const RefTarget& target, std::string& problem) override;

private:
    struct PendingFields {
        Component* component;
        const Json* fields;
        std::string object;
    };
    struct PendingOverrides {
        SceneObject* root;
        const Json* overrides;
        std::string object;
        std::string templatePath;
    };

    SceneObject& BuildAt(const Json& entry, SceneObject* parent, const std::string& defaultName,
                         const std::string& parentPath, bool top);
    void AddComponents(SceneObject& object, const Json& list, const std::string& path);
    void ApplyObjectFields(SceneObject& object, const Json& entry, const std::string& path);
    void ApplyOverrides(const PendingOverrides& pending);
    SceneObject* FindInFile(const std::string& path) const;
    ContentPlace At(const std::string& object, std::string field = {}) const;

    Resources& resources_;
    std::string file_;
    FileKind kind_;
    std::vector<SceneObject*> tops_;
    std::vector<PendingFields> fields_;
    std::vector<PendingOverrides> overrides_;
};

}  // namespace evo
