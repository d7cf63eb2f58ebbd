/*
 * Manages a renderer's material slots and its place in the scene's RenderSystem list. Slots only
 * refer to materials, while the parallel copies list owns those cloned here; reading through
 * OwnCopy fills it, and assigning through SetSharedMaterials sorts out which copies survive.
 */
#include "engine/render/renderer.h"

#include "engine/core/scene.h"
#include "engine/render/render_system.h"

namespace evo {

Renderer::~Renderer() = default;

Ref<Material> Renderer::GetSharedMaterial() const { return slots_.empty() ? Ref<Material>() : slots_.front(); }

void Renderer::SetSharedMaterial(Ref<Material> material) {
    // Works on a duplicate of the list so that SetSharedMaterials still sees the old state: it
    // keeps the copies in the other slots and frees the first one's if replaced.
    std::vector<Ref<Material>> materials = slots_;
    if (materials.empty()) {
        materials.push_back(material);
    } else {
        materials.front() = material;
    }
    SetSharedMaterials(std::move(materials));
}

void Renderer::SetSharedMaterials(std::vector<Ref<Material>> materials) {
    // A copy of ours that stays in some slot moves along with it; the others are freed.
    std::vector<std::unique_ptr<Material>> kept(materials.size());
    for (std::size_t j = 0; j < materials.size(); ++j) {
        for (auto& copy : copies_) {
            // If one copy is named by several slots, the first takes ownership; a later read of
            // another slot clones it again.
            if (copy && materials[j] == copy.get()) kept[j] = std::move(copy);
        }
    }
    slots_ = std::move(materials);
    copies_ = std::move(kept);
}

Ref<Material> Renderer::OwnCopy(std::size_t i) {
    // Loaders and copies write slots_ directly, so the copies list catches up here.
    if (copies_.size() != slots_.size()) copies_.resize(slots_.size());
    Material* current = slots_[i].Get();
    // An empty slot stays empty, and a slot already holding its own copy is returned as is, so
    // repeated reads clone once.
    if (current == nullptr || current == copies_[i].get()) return slots_[i];
    copies_[i] = current->Clone(current->Name() + " (Copy)");
    slots_[i] = copies_[i].get();
    return slots_[i];
}

const std::vector<Ref<Material>>& Renderer::Materials() {
    for (std::size_t i = 0; i < slots_.size(); ++i) OwnCopy(i);
    return slots_;
}

Ref<Material> Renderer::GetMaterial() { return slots_.empty() ? Ref<Material>() : OwnCopy(0); }

void Renderer::Reflect(Reflector& r) {
    Behaviour::Reflect(r);
    r.Field("materials", slots_);
}

void Renderer::OnEnable() {
    // In a scene without a RenderSystem the renderer is simply not listed.
    if (auto* system = GetScene().FindSystem<RenderSystem>()) system->AddRenderer(*this);
}

void Renderer::OnDisable() {
    if (auto* system = GetScene().FindSystem<RenderSystem>()) system->RemoveRenderer(*this);
}

}  // namespace evo
