#pragma once
// Renderer: the base of everything drawn from a scene object (mesh, skinned mesh,
// sprite, line, particles). It holds a list of material slots.
//
// Reading Materials() or GetMaterial() gives this renderer's own copies: a slot
// still holding an outside material is copied on that first read, and edits to
// the copy show on this renderer only. SetSharedMaterial(s) puts an outside
// material in the slots, so edits to it show on every renderer that holds it.
// A renderer frees its copies when it is destroyed or when a slot is reassigned;
// anyone else holding such a copy then holds none.

#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/render/material.h"

namespace evo {

class Renderer : public Behaviour {
    EVO_TYPE(Renderer)

public:
    ~Renderer() override;

    // The materials in the slots as they are, copying nothing (what the backend draws).
    const std::vector<Ref<Material>>& SharedMaterials() const { return slots_; }
    // The material in the first slot, or none.
    Ref<Material> GetSharedMaterial() const;
    // Puts `material` in the first slot (adding one when there is none).
    void SetSharedMaterial(Ref<Material> material);
    // Replaces every slot.
    void SetSharedMaterials(std::vector<Ref<Material>> materials);

    // This renderer's own copies of every slot's material (made on first read).
    const std::vector<Ref<Material>>& Materials();
    // This renderer's own copy of the first slot's material, or none.
    Ref<Material> GetMaterial();
    std::size_t MaterialCount() const { return slots_.size(); }

    void Reflect(Reflector& r) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    // The copy of slot `i`, made if the slot holds an outside material.
    Ref<Material> OwnCopy(std::size_t i);

    std::vector<Ref<Material>> slots_;
    // Parallel to slots_: the copies this renderer made (null where none).
    std::vector<std::unique_ptr<Material>> copies_;
};

}  // namespace evo
