#pragma once
// Copying reflected fields from one object to another of the same type, with
// references into a copied tree moved to the copy (instantiate's copier).

#include <cstddef>
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/component.h"

namespace evo {

// Handles of an original tree's objects and components, mapped to their copies:
// all are added, then looked up, so one sorted array serves instead of a node
// per pair.
class HandleMap {
public:
    void Reserve(std::size_t count) { pairs_.reserve(count); }
    // Each original once.
    void Add(ObjectHandle original, ObjectHandle copy);
    // The copy of `original`, or `original` itself when it lies outside the tree.
    ObjectHandle Map(ObjectHandle original) const;

private:
    static std::uint64_t Key(ObjectHandle h) { return (std::uint64_t{h.index} << 32) | h.generation; }
    mutable std::vector<std::pair<std::uint64_t, ObjectHandle>> pairs_;
    mutable bool sorted_ = true;
};

// Copies every field `from.Reflect` names into `to` (same type), remapping
// references. Keeps its buffer between copies.
class FieldCopier {
public:
    void Copy(Component& from, Component& to, const HandleMap& remap);

private:
    // One recorded value; a list records its size before its elements.
    using Slot = std::variant<bool, int, float, std::string, Vec2, Vec3, Vec4, Quat, Color, ObjectHandle, std::size_t>;
    class Recorder;
    class Applier;

    std::vector<Slot> values_;
};

}  // namespace evo
