#pragma once
// BubbleCharacter: the stage-1 body, a bubble in the colours of the run's hero kind.

#include <vector>

#include "core/qz_behaviour.h"
#include "core/shared_types.h"

namespace evo {

class CharacterAnimator;
class Material;
class SkinnedMeshRenderer;

class BubbleCharacter : public QZBehaviour {
    EVO_TYPE(BubbleCharacter)

public:
    // A badge anchor whose local height GetHolderAltitude reports.
    Ref<Transform> bubbleCharacterLvlHolderPos;
    // The bubble's mesh.
    Ref<SkinnedMeshRenderer> smr;
    // The bubble's animation wrapper.
    Ref<CharacterAnimator> animator;
    // Runner speed per physics step in stage 1.
    float speed = 0;
    // The bubble's material per HeroType value.
    std::vector<Ref<Material>> startingMats;
    // Where the badge sits in stage 1.
    Ref<Transform> levelHolderPos;

    // Run start: scale one, the material of `ht`, hidden.
    void ResetBubbleCharacter(HeroType ht);
    // startingMats[ht].
    Ref<Material> GetStartingGhostMaterial(HeroType ht) const;
    // Local height of bubbleCharacterLvlHolderPos.
    float GetHolderAltitude() const;

    // Editor values.
    void Reflect(Reflector& r) override;
};

}  // namespace evo
