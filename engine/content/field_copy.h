#pragma once
// Copying reflected fields from one object to another of the same type, with
// references into a copied tree moved to the copy (instantiate's copier).

#include <cstddef>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <variant>
#include <vector>

#include "engine/core/component.h"

namespace evo {

// Handles of an original tree's objects and components, mapped to their copies.
class HandleMap {
public:
    void Reserve(std::size_t count) { map_.reserve(count); }
    void Add(ObjectHandle original, ObjectHandle copy) { map_[Key(original)] = copy; }
    // The copy of `original`, or `original` itself when it lies outside the tree.
    ObjectHandle Map(ObjectHandle original) const {
        auto it = map_.find(Key(original));
        return it == map_.end() ? original : it->second;
    }

private:
    static std::uint64_t Key(ObjectHandle h) { return (std::uint64_t{h.index} << 32) | h.generation; }
    std::unordered_map<std::uint64_t, ObjectHandle> map_;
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
