#pragma once
// FightRig: the runner's world with a fight arena at the end of its map: the
// arena's fight spots and camera view, a boss with its body, animator, rigid
// body and level label, the in-run menu's bar, tap prompt and defeat banner,
// the effect templates the fight spawns, and the platforms the fight raises.
//
//   FightRig rig(HeroType::HeroHulk);
//   rig.Enter(25);                  // playing, level 25, at the arena's entry
//   HulkPunch& move = rig.Give<HulkPunch>();
//   rig.Tap();

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/game.h"
#include "engine/anim/animator.h"
#include "engine/content/texture.h"
#include "engine/core/scene_object.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/image.h"
#include "engine/ui/text_label.h"
#include "fight/enemy.h"
#include "fight/fight_box.h"
#include "fight/power_bar.h"
#include "menus/menu_game.h"
#include "tests/runner/runner_rig.h"

namespace evo::test {

// Where the arena puts the hero, Flash and the boss.
inline const Vec3 kFightSpot{0, 0, 30};
inline const Vec3 kFlashSpot{3, 0, 28};
inline const Vec3 kBossSpot{0, 1, 36};
// The boss's level unless a test says otherwise.
inline constexpr int kBossLevel = 21;

class FightRig {
public:
    // A rig for a run of `heroType`, with the boss of kBossLevel facing +Z.
    explicit FightRig(HeroType heroType);

    // Plays, sets the hero's level and brings the runner into the arena.
    void Enter(int level);
    // Puts move T on the body of the run's hero kind, `setup` filling its
    // editor values before its hooks run.
    template <class T>
    T& Give(const std::function<void(T&)>& setup = {}) {
        SceneObject& body = rig.Body(heroType);
        // Hidden while it is dressed: a move's enabling hook needs its editor values.
        const bool shown = body.ActiveSelf();
        body.SetActive(false);
        T& move = body.AddComponent<T>();
        if (setup) setup(move);
        body.SetActive(shown);
        rig.runner->allHeros.at(static_cast<std::size_t>(heroType))->punchBehaviour = &move;
        return move;
    }
    // A child of the hero's body (for a move's props).
    SceneObject& Prop(const std::string& name) { return rig.h.scene.CreateObject(name, &rig.Body(heroType)); }
    // One tap: a finger down for a frame, then lifted for a frame.
    void Tap();
    // The bar's fill amount.
    float Fill() const { return fill->FillAmount(); }
    // Names of the live copies showing under the trash.
    std::vector<std::string> TrashNames() const;

    RunnerRig rig;
    HeroType heroType;
    FightBox* arena = nullptr;
    Enemy* boss = nullptr;
    RigidBody* bossBody = nullptr;
    Animator* bossAnimator = nullptr;
    std::unique_ptr<Material> bossSkin;
    Texture glow;
    Image* fill = nullptr;
    Transform* portals = nullptr;
    Transform* portalsUp = nullptr;

private:
    void Build();
};

}  // namespace evo::test
