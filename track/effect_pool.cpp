/*
 * Reuses copies of effect templates so that playing an effect seldom has to build a new one. Each
 * template has a shelf with its copies and the largest number in use at once. Spawn replays a
 * finished copy or creates one when none is idle, and Refill later builds idle copies up to that
 * number. A replayed copy must look like a new one, so Replay undoes what a previous use changed
 * before showing it.
 */
#include "track/effect_pool.h"

#include <algorithm>

#include "engine/content/instantiate.h"
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/render/particle_system.h"
#include "engine/tween/tween_engine.h"
#include "engine/ui/text_graphic.h"
#include "track/floating_text.h"

namespace evo {

namespace {

// Stops the tweens still running on any component of `object` (a fade longer than its rise).
void KillTweens(TweenEngine& tweens, const SceneObject& object) {
    // Tweens are killed per component, since a child's text or transform may have its own still
    // running.
    for (const auto& component : object.Components()) tweens.Kill(*component);
    for (const SceneObject* child : object.Children()) KillTweens(tweens, *child);
}

// The floating text's colour as the template has it (its fade ended at alpha 0).
void RestoreTextColours(SceneObject& copy, const SceneObject& prefab) {
    FloatingText* text = copy.GetComponentInChildren<FloatingText>(true);
    const FloatingText* original = prefab.GetComponentInChildren<FloatingText>(true);
    if (text == nullptr || original == nullptr) return;
    TextGraphic* widget = text->tFloatingText.Get();
    const TextGraphic* source = original->tFloatingText.Get();
    if (widget != nullptr && source != nullptr) widget->SetColor(source->GetColor());
}

}  // namespace

SceneObject& EffectPool::Spawn(const SceneObject& prefab, Transform& parent, const Vec3& position,
                               const Quat& rotation) {
    Shelf& shelf = ShelfFor(prefab);
    // Must come before the loop, which dereferences the kept references without checking them.
    Prune(shelf);
    SceneObject* idle = nullptr;
    // Starts at 1 to count the copy being asked for: with two still playing, the mark becomes at
    // least 3.
    std::size_t inUse = 1;
    for (const Ref<SceneObject>& kept : shelf.copies) {
        SceneObject& copy = *kept;
        // Among finished copies the first is taken, unless a later one already sits under the
        // wanted parent.
        if (!Finished(copy)) {
            ++inUse;
        } else if (idle == nullptr || (copy.Parent() == &parent.Owner() && idle->Parent() != &parent.Owner())) {
            // One already in place needs no move.
            idle = &copy;
        }
    }
    shelf.mostInUse = std::max(shelf.mostInUse, inUse);
    if (idle != nullptr) {
        Replay(*idle, prefab, parent, position, rotation);
        return *idle;
    }
    SceneObject& copy = Instantiate(prefab, &parent.Owner(), position, rotation);
    shelf.copies.emplace_back(copy);
    return copy;
}

// Creates nothing yet; Refill builds the copies. The mark can only rise here: stocking 2 when 4
// were in use leaves it at 4.
void EffectPool::Stock(const SceneObject& prefab, std::size_t count) {
    Shelf& shelf = ShelfFor(prefab);
    shelf.mostInUse = std::max(shelf.mostInUse, count);
}

// With a mark of 3 and one copy kept, two more are made. They wait inactive under trash, which
// Finished counts as idle, so the next Spawn can take them.
void EffectPool::Refill(Transform& trash) {
    for (Shelf& shelf : shelves_) {
        Prune(shelf);
        const SceneObject* prefab = shelf.prefab.Get();
        // A template that no longer exists cannot be copied, so its shelf is passed over.
        if (prefab == nullptr) continue;
        shelf.copies.reserve(shelf.mostInUse);
        while (shelf.copies.size() < shelf.mostInUse) {
            SceneObject& copy = Instantiate(*prefab, &trash.Owner());
            copy.SetActive(false);
            systems_.clear();
            copy.GetComponentsInChildren<ParticleSystem>(systems_, true);
            // Prepares the particle storage now and not when the effect first plays.
            for (ParticleSystem* system : systems_) system->EnsurePool();
            // A replay lists the template's systems too.
            templateSystems_.reserve(systems_.size());
            shelf.copies.emplace_back(copy);
        }
    }
}

EffectPool::Shelf& EffectPool::ShelfFor(const SceneObject& prefab) {
    // Templates are told apart by address, so two alike templates have separate shelves.
    for (Shelf& shelf : shelves_) {
        if (shelf.prefab == &prefab) return shelf;
    }
    Shelf& shelf = shelves_.emplace_back();
    shelf.prefab = &prefab;
    return shelf;
}

bool EffectPool::Finished(const SceneObject& copy) {
    // An inactive copy is free whatever its particles say, which covers both stocked copies and
    // effects that hid themselves.
    if (!copy.ActiveSelf()) return true;
    systems_.clear();
    copy.GetComponentsInChildren<ParticleSystem>(systems_, true);
    // Only particles tell when an effect is over; anything else shows until it hides itself.
    return !systems_.empty() &&
           std::none_of(systems_.begin(), systems_.end(), [](const ParticleSystem* s) { return s->IsPlaying(); });
}

void EffectPool::Replay(SceneObject& copy, const SceneObject& prefab, Transform& parent, const Vec3& position,
                        const Quat& rotation) {
    Scene& scene = copy.GetScene();
    // Going inactive clears the particles and cancels the copy's delayed calls.
    copy.SetActive(false);
    // Has to happen before the text colour is restored below, or a fade still running would go on
    // lowering its alpha.
    KillTweens(Tweens(scene), copy);
    scene.RestartScripts(copy);

    systems_.clear();
    templateSystems_.clear();
    copy.GetComponentsInChildren<ParticleSystem>(systems_, true);
    prefab.GetComponentsInChildren<ParticleSystem>(templateSystems_, true);
    // Tinting changed the start colours; a new copy has the template's.
    for (std::size_t i = 0; i < std::min(systems_.size(), templateSystems_.size()); ++i) {
        // Systems are paired by index, which relies on the copy having the same tree as its
        // template. Stopping at the shorter list keeps the indices in range if the two have come
        // to differ.
        systems_[i]->Main().startColor = templateSystems_[i]->Main().startColor;
    }
    RestoreTextColours(copy, prefab);

    if (copy.Parent() == &parent.Owner()) {
        // Moves the copy to the end of its siblings, where a newly created child would be.
        copy.SetSiblingIndex(parent.Owner().Children().size() - 1);
    } else {
        copy.SetParent(&parent.Owner(), false);
    }
    Transform& transform = copy.GetTransform();
    // The pose is set after the parent, because a world position depends on the parent it is
    // converted for.
    transform.SetPosition(position);
    transform.SetRotation(rotation);
    // A caller may have scaled the copy during its last use, so the template's scale is put back.
    transform.SetLocalScale(prefab.GetTransform().LocalScale());
    // Activation comes last, so the effect starts with its colours, parent and pose already in
    // place.
    copy.SetActive(true);
}

// Forgets copies that are gone or about to be destroyed, so they are neither replayed nor counted
// toward the stock.
void EffectPool::Prune(Shelf& shelf) {
    std::erase_if(shelf.copies, [](const Ref<SceneObject>& kept) {
        const SceneObject* copy = kept.Get();
        return copy == nullptr || copy->IsDestroyPending();
    });
}

}  // namespace evo
