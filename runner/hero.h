#pragma once
// Hero: one hero body of the runner (a child of its object). Its three
// evolution steps make stages 2, 3 and 4; the runner calls them and Reset
// through this base, so each hero kind's own version runs.

#include <string>
#include <vector>

#include "core/qz_behaviour.h"
#include "core/shared_types.h"
#include "engine/core/scene_object.h"

namespace evo {

class CharacterAnimator;
class Model;
class SkinnedMeshRenderer;
class PunchBehaviour;

class Hero : public QZBehaviour {
    EVO_TYPE(Hero)

public:
    // The kind of this body.
    HeroType heroType = HeroType::HeroGhost;
    // This body's animation wrapper.
    Ref<CharacterAnimator> animator;
    // This body's finishing move; may be empty.
    Ref<PunchBehaviour> punchBehaviour;
    // Runner speed per physics step for stages 2, 3, 4 (the ghost's x: stage 0).
    Vec3 evospeeds{0, 0, 0};
    // Animation playback speed for stages 2, 3, 4 (the ghost's x: stage 0).
    Vec3 evoAnimatorSpeeds{1, 1, 1};
    // Uniform local scale for stages 2, 3, 4 (x is also the reset size).
    Vec3 evoSizes{1, 1, 1};
    // Where the level badge sits on this body.
    Ref<Transform> levelHolderPos;
    // The body's skinned model, when it has one: the run starts with `startModel`
    // (the ghost's critter, or the first form) and stages 2, 3, 4 show the parts
    // `evoParts` of `evoModel`. Without a body these are not used.
    Ref<SkinnedMeshRenderer> bodyRenderer;
    Ref<Model> startModel;
    std::string startPart;
    Ref<Model> evoModel;
    std::vector<std::string> evoParts;

    // Stage 2: this body shown at its first speed and size.
    virtual void FirstEvolve();
    // Stage 3: the same with the second values.
    virtual void SecondEvolve();
    // Stage 4: the same with the third values.
    virtual void ThirdEvolve();
    // Run start: reset size and animation speed, hidden, finishing move reset.
    virtual void Reset();

    // Editor values.
    void Reflect(Reflector& r) override;

protected:
    // The evolution step with the component `c` (0, 1, 2) of the stage vectors.
    void Evolve(int c);
    // Puts `part` of `model` on the body (nothing without a body or a model).
    void ShowModel(Ref<Model> model, const std::string& part);
    // Shows or hides every object of `props`.
    static void SetPropsActive(const std::vector<Ref<SceneObject>>& props, bool active);
};

}  // namespace evo
