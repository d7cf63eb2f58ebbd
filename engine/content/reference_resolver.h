#pragma once
// How a reference written in content becomes the object it names. Three forms:
//   "Materials/Red"                          an asset or a template, by resource path
//   {"object": "Body/Head"}                  an object of the same file, by path
//   {"object": "Body", "component": "Mesh"}  a component on it (the type is
//                                            optional: the first that fits the field)
// null (or a missing field) is no reference.

#include <string>
#include <string_view>

#include "engine/content/json_text.h"
#include "engine/core/reflect.h"
#include "engine/core/scene_object.h"

namespace evo {

class ReferenceResolver {
public:
    virtual ~ReferenceResolver() = default;
    // The object `value` names, fitting `target`; or nullptr with `problem` said.
    virtual Object* Resolve(const Json& value, const RefTarget& target, std::string& problem) = 0;
};

// What a reference to `object` means for a field of type `target`: the object
// itself if it fits, else its component named `component` (any fitting one when
// empty). nullptr with `problem` said when nothing fits.
Object* PickReferenceTarget(SceneObject& object, std::string_view component, const RefTarget& target,
                            std::string& problem);

}  // namespace evo
