/*
 * Moves a runner body through its evolution steps and back to its starting form. The three virtual
 * steps differ only in the index they pass to Evolve, which reaches the runner through PLAYER,
 * hands it this body and re-anchors the level badge. Reset restores the start form and hides the
 * body. The derived bodies call these versions first and then add their own props or movement.
 */
#include "runner/hero.h"

#include "core/required.h"
#include "engine/anim/animator.h"
#include "fight/punch_behaviour.h"
#include "runner/list_entry.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "runner/bubble_character.h"
#include "runner/character.h"
#include "runner/character_animator.h"
#include "runner/level_holder.h"
#include "runner/player.h"

namespace evo {

void Hero::Reflect(Reflector& r) {
    QZBehaviour::Reflect(r);
    r.Field("heroType", heroType);
    r.Field("animator", animator);
    r.Field("punchBehaviour", punchBehaviour);
    r.Field("evospeeds", evospeeds);
    r.Field("evoAnimatorSpeeds", evoAnimatorSpeeds);
    r.Field("evoSizes", evoSizes);
    r.Field("levelHolderPos", levelHolderPos);
    r.Field("bodyRenderer", bodyRenderer);
    r.Field("startModel", startModel);
    r.Field("startPart", startPart);
    r.Field("evoModel", evoModel);
    r.Field("evoParts", evoParts);
}

void Hero::FirstEvolve() { Evolve(0); }

void Hero::SecondEvolve() { Evolve(1); }

void Hero::ThirdEvolve() { Evolve(2); }

// The same index picks one component everywhere: c = 1 gives the runner evospeeds.y and
// evoSizes.y, the animation evoAnimatorSpeeds.y and the model evoParts[1]. The vectors are indexed
// directly, so c must be 0, 1 or 2.
void Hero::Evolve(int c) {
    Character& runner = Required(Required(PLAYER, "PLAYER").character, "PLAYER.character");
    Required(runner.bubbleCharacter, "bubbleCharacter").Owner().SetActive(false);
    runner.SetPlayerCharacterParams(this, evospeeds[c], evoSizes[c], animator);
    CharacterAnimator& body = Required(animator, "animator");
    body.RunAnim();
    body.SetSpeed(evoAnimatorSpeeds[c]);
    // The part name is looked up only on a body with a renderer, so a body without one can leave
    // evoParts empty. With a renderer, a list too short for c throws IndexError.
    if (bodyRenderer != nullptr) ShowModel(evoModel, ListEntry(evoParts, static_cast<std::size_t>(c), "evoParts"));
    Required(runner.levelHolder, "levelHolder").target = levelHolderPos;
}

void Hero::Reset() {
    const float x = evoSizes.x;
    GetTransform().SetLocalScale({x, x, x});
    // The ghost starts the next run on this body: its feet keep pace at the first size's speed.
    if (CharacterAnimator* body = animator.Get()) body->SetSpeed(evoAnimatorSpeeds.x);
    ShowModel(startModel, startPart);
    Owner().SetActive(false);
    // The finishing move is optional, so an empty reference is skipped rather than reported.
    if (PunchBehaviour* punch = punchBehaviour.Get()) punch->Reset();
}

void Hero::ShowModel(Ref<Model> model, const std::string& part) {
    SkinnedMeshRenderer* renderer = bodyRenderer.Get();
    // With the renderer or the model missing, the body keeps the look it has.
    if (!renderer || model == nullptr) return;
    renderer->SetModel(model);
    renderer->SetPart(part);
}

void Hero::SetPropsActive(const std::vector<Ref<SceneObject>>& props, bool active) {
    for (const Ref<SceneObject>& prop : props) Required(prop, "props").SetActive(active);
}

}  // namespace evo
