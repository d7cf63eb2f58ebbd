#include "runner/hero.h"

#include "core/required.h"
#include "engine/anim/animator.h"
#include "fight/punch_behaviour.h"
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
}

void Hero::FirstEvolve() { Evolve(0); }

void Hero::SecondEvolve() { Evolve(1); }

void Hero::ThirdEvolve() { Evolve(2); }

void Hero::Evolve(int c) {
    Character& runner = Required(Required(PLAYER, "PLAYER").character, "PLAYER.character");
    Required(runner.bubbleCharacter, "bubbleCharacter").Owner().SetActive(false);
    runner.SetPlayerCharacterParams(this, evospeeds[c], evoSizes[c], animator);
    CharacterAnimator& body = Required(animator, "animator");
    body.RunAnim();
    body.SetSpeed(evoAnimatorSpeeds[c]);
    Required(runner.levelHolder, "levelHolder").target = levelHolderPos;
}

void Hero::Reset() {
    const float x = evoSizes.x;
    GetTransform().SetLocalScale({x, x, x});
    Owner().SetActive(false);
    if (PunchBehaviour* punch = punchBehaviour.Get()) punch->Reset();
}

void Hero::SetPropsActive(const std::vector<Ref<SceneObject>>& props, bool active) {
    for (const Ref<SceneObject>& prop : props) Required(prop, "props").SetActive(active);
}

}  // namespace evo
