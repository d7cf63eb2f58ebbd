#pragma once
// ModelProblems: what the content checker says about one object's models: a
// skinned mesh renderer's part must be in its model; a skinned model posed by
// an animator (on the object or above it) needs a clip for each state of the
// animator's controller; a hero's stage parts must be in its models.

#include <string>
#include <vector>

#include "engine/core/scene_object.h"

namespace evo {

// One line per problem, each from the component and field on ("component Hero, field 'evoParts[1]': ...").
std::vector<std::string> ModelProblems(const SceneObject& object);

}  // namespace evo
