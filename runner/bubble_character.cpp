/*
 * Resets the bubble body for a hero kind, picks its material and reports the height of its badge
 * anchor, all from references set as editor data.
 */
#include "runner/bubble_character.h"

#include "core/required.h"
#include "engine/core/scene_object.h"
#include "engine/render/material.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "runner/character_animator.h"
#include "runner/list_entry.h"

namespace evo {

void BubbleCharacter::Reflect(Reflector& r) {
    QZBehaviour::Reflect(r);
    r.Field("bubbleCharacterLvlHolderPos", bubbleCharacterLvlHolderPos);
    r.Field("smr", smr);
    r.Field("animator", animator);
    r.Field("speed", speed);
    r.Field("startingMats", startingMats);
    r.Field("levelHolderPos", levelHolderPos);
}

void BubbleCharacter::ResetBubbleCharacter(HeroType ht) {
    GetTransform().SetLocalScale({1, 1, 1});
    Required(smr, "smr").SetSharedMaterial(GetStartingGhostMaterial(ht));
    Owner().SetActive(false);
}

Ref<Material> BubbleCharacter::GetStartingGhostMaterial(HeroType ht) const {
    // The enum value is the list index, so startingMats must follow the order of HeroType: value 2
    // takes the entry at index 2.
    return ListEntry(startingMats, static_cast<std::size_t>(ht), "startingMats");
}

float BubbleCharacter::GetHolderAltitude() const {
    // Local height, measured from the anchor's parent and not from the ground.
    return Required(bubbleCharacterLvlHolderPos, "bubbleCharacterLvlHolderPos").LocalPosition().y;
}

}  // namespace evo
