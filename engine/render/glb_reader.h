#pragma once
// Reads a glTF 2.0 binary file (.glb) into a Model, in the engine's axes: the
// file's right-handed space is mirrored across X (glTF's +Z front stays +Z),
// so a model faces +Z and the run camera sees its back.
//
// What is read: every node of the default scene that has a triangle mesh, as
// a part of the model named after the node (its primitives merged), whose
// vertex colours are the COLOR_0 attribute times the base colour of the
// primitive's material. Two material names set the vertices' flags (see
// Mesh::Flags): where the file has "Tint" parts, only those take the
// renderer's colour and the others keep their own (a creature's body tinted
// per hero while its eyes stay white); "Glow" parts are drawn unlit; at most one skin (up to Skeleton::kMaxJoints joints,
// inverse bind matrices); parts that are not skinned but hang below a joint
// follow that joint rigidly; every animation's translation, rotation and
// scale channels on joints (step, linear or cubic keys; cubic ones keep their
// values, not their tangents). Accessors may be floats or normalized integers,
// so quantised files load too. Images are not read.
//
// Anything else that a drawn model needs and the file lacks or gets wrong (a
// truncated file, an accessor or buffer past its data, a missing buffer, a
// joint index past the skin, more vertices, indices or animation keys in all
// than a model may have) throws ContentError naming `file`. Content loads
// models through glb_model.h, which reads a file only when it is first used.

#include <memory>
#include <string>
#include <string_view>

#include "engine/render/model.h"

namespace evo {

std::unique_ptr<Model> ReadGlb(const std::string& file, std::string_view bytes);

}  // namespace evo
