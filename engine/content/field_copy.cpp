/*
 * Copies a component's reflected fields into another one by walking both with Reflect. The
 * Recorder lays the source's values out in a flat list, and the Applier reads that list back in
 * the same order, passing object handles through a HandleMap. Nothing in the list names its field,
 * so both components must visit the same kinds of fields in the same order. Add the handle pairs
 * before copying, or references keep their old targets.
 */
#include "engine/content/field_copy.h"

#include <algorithm>

namespace evo {

void HandleMap::Add(ObjectHandle original, ObjectHandle copy) {
    pairs_.emplace_back(Key(original), copy);
    // Sorting is put off until the next lookup, so a run of Adds costs one sort.
    sorted_ = false;
}

ObjectHandle HandleMap::Map(ObjectHandle original) const {
    // A const call may reorder pairs_ here, so calls on one map from several threads must not
    // overlap.
    if (!sorted_) {
        std::sort(pairs_.begin(), pairs_.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        sorted_ = true;
    }
    const std::uint64_t key = Key(original);
    // Finds the first key not below the wanted one. Add an original once: with two equal keys, the
    // sort does not settle which copy comes first.
    const auto it = std::lower_bound(pairs_.begin(), pairs_.end(), key, [](const auto& p, std::uint64_t k) { return p.first < k; });
    // A handle with no pair comes back unchanged, so a reference to an object outside the copied
    // set still points at that object.
    return it != pairs_.end() && it->first == key ? it->second : original;
}

// Walks the original and appends each value, in walk order.
class FieldCopier::Recorder final : public Reflector {
public:
    explicit Recorder(std::vector<Slot>& out) : out_(out) {}
    void Value(std::string_view, bool& v) override { out_.emplace_back(v); }
    void Value(std::string_view, int& v) override { out_.emplace_back(v); }
    void Value(std::string_view, float& v) override { out_.emplace_back(v); }
    void Value(std::string_view, std::string& v) override { out_.emplace_back(v); }
    void Value(std::string_view, Vec2& v) override { out_.emplace_back(v); }
    void Value(std::string_view, Vec3& v) override { out_.emplace_back(v); }
    void Value(std::string_view, Vec4& v) override { out_.emplace_back(v); }
    void Value(std::string_view, Quat& v) override { out_.emplace_back(v); }
    void Value(std::string_view, Color& v) override { out_.emplace_back(v); }
    void Enum(std::string_view, int& v, std::span<const std::string_view>) override { out_.emplace_back(v); }
    void Reference(std::string_view, ObjectHandle& h, const RefTarget&) override { out_.emplace_back(h); }
    void List(std::string_view, ListAccess& list) override {
        // The size goes in before the elements, so the Applier knows how many to read: a list of
        // floats 1.5 and 4 becomes the slots 2, 1.5, 4.
        out_.emplace_back(list.Size());
        for (std::size_t i = 0; i < list.Size(); ++i) list.Element(*this, i);
    }
    // A struct adds no slot of its own; its fields follow in line, here and in the Applier.
    void Struct(std::string_view, StructAccess& s) override { s.Walk(*this); }

private:
    std::vector<Slot>& out_;
};

// Walks the copy in the same order and takes the values back (moved: they are
// recorded afresh for every copy).
class FieldCopier::Applier final : public Reflector {
public:
    Applier(std::vector<Slot>& in, const HandleMap& remap) : in_(in), remap_(remap) {}
    void Value(std::string_view, bool& v) override { Next(v); }
    void Value(std::string_view, int& v) override { Next(v); }
    void Value(std::string_view, float& v) override { Next(v); }
    void Value(std::string_view, std::string& v) override { Next(v); }
    void Value(std::string_view, Vec2& v) override { Next(v); }
    void Value(std::string_view, Vec3& v) override { Next(v); }
    void Value(std::string_view, Vec4& v) override { Next(v); }
    void Value(std::string_view, Quat& v) override { Next(v); }
    void Value(std::string_view, Color& v) override { Next(v); }
    void Enum(std::string_view, int& v, std::span<const std::string_view>) override { Next(v); }
    void Reference(std::string_view, ObjectHandle& h, const RefTarget&) override {
        Next(h);
        // If B was copied to C and the pair was added, a field holding B ends up holding C.
        h = remap_.Map(h);
    }
    void List(std::string_view, ListAccess& list) override {
        std::size_t size = 0;
        Next(size);
        // Resized first so the elements exist to be written; a longer list in the target is cut to
        // the source's size.
        list.Resize(size);
        for (std::size_t i = 0; i < size; ++i) list.Element(*this, i);
    }
    void Struct(std::string_view, StructAccess& s) override { s.Walk(*this); }

private:
    template <class V>
    void Next(V& v) {
        // std::get throws if the slot holds another type than the field, but the index is not
        // checked against the end of the list. The move leaves the slot spent, so one recording
        // serves one Applier.
        v = std::move(std::get<V>(in_[at_++]));
    }

    std::vector<Slot>& in_;
    const HandleMap& remap_;
    std::size_t at_ = 0;
};

void FieldCopier::Copy(Component& from, Component& to, const HandleMap& remap) {
    // Drops the previous copy's slots but keeps their storage, so repeated copies can reuse it.
    values_.clear();
    Recorder recorder(values_);
    from.Reflect(recorder);
    Applier applier(values_, remap);
    to.Reflect(applier);
}

}  // namespace evo
