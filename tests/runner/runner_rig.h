#pragma once
// RunnerRig: the runner's world, built in code on the scene harness: Game with
// its menus and power bar, the kit core with its analytics, the stored data,
// a level flow with the thresholds (0, 10, 20, 30, 40), the effects toolkit,
// a one-map flow whose map sets up the ghost and the hero to evolve to, the
// camera rig, the touch input, and the runner with all eight hero bodies and
// the bubble (each on the real body animation controller).
//
// The track is a floor whose top is at height 0 from z = -10 to z = 40, with
// a "Death" water surface beyond it from z = 40 to z = 80. The runner flies
// half a unit above it (no gravity) and starts at the map's start, (0, 0.5, 0),
// facing +Z.

#include <memory>
#include <string>
#include <vector>

#include "core/full_game_controller.h"
#include "core/game.h"
#include "core/map.h"
#include "engine/anim/animator.h"
#include "engine/physics/box_collider.h"
#include "engine/render/material.h"
#include "fight/power_bar.h"
#include "progression/data_manager.h"
#include "runner/bubble_character.h"
#include "runner/cam.h"
#include "runner/character.h"
#include "runner/hero.h"
#include "runner/level_holder.h"
#include "runner/player.h"
#include "tests/support/scene_harness.h"

namespace evo::test {

// The thresholds and colours of the rig's level flow.
inline const std::vector<int> kPaliers = {0, 10, 20, 30, 40};
inline const std::vector<Color> kStageColors = {
    {1, 1, 1, 1}, {0, 0, 1, 1}, {0, 1, 0, 1}, {1, 1, 0, 1}, {1, 0, 1, 1}};
// The ghost's speed; each hero body's speeds are 0.2, 0.3, 0.4 and the bubble's 0.15.
inline constexpr float kGhostSpeed = 0.1f;
inline constexpr float kBubbleSpeed = 0.15f;
inline const Vec3 kHeroSpeeds{0.2f, 0.3f, 0.4f};
inline const Vec3 kHeroSizes{1.2f, 1.5f, 2.0f};
inline constexpr float kBubbleScale = 1.4f;
// Where the camera sits under its pivot.
inline const Vec3 kCameraOffset{0, 6, -8};
// The fight viewpoint of the rig's map.
inline const Vec3 kFightViewPosition{5, 4, 60};
inline const Vec3 kFightViewEuler{10, 270, 0};

// The stored key of DataManager's `key` (to seed the store before a start).
std::string StoredKey(std::string_view key);

class RunnerRig {
public:
    // A rig whose level flow builds the map for `heroType`; `stored` runs before
    // anything is created (to seed the preference store).
    explicit RunnerRig(HeroType heroType, const std::function<void(MemoryStore&)>& stored = {});
    ~RunnerRig();
    RunnerRig(const RunnerRig&) = delete;
    RunnerRig& operator=(const RunnerRig&) = delete;

    // Runs the first two frames: Game enters Home, then the map sets the ghost up.
    void Start();
    // Start, then Game enters Playing.
    void Play();
    // The current level set directly, as a gate would, through AddLevel.
    void SetLevel(int level) { runner->AddLevel(level - runner->characterLevel, ""); }
    // A finger down at `from`, dragged to `to` over `frames` frames and lifted, then three frames more.
    void Swipe(Vec2 from, Vec2 to, int frames);
    // The scene object of the hero body of `ht`.
    SceneObject& Body(HeroType ht) const;
    // The animator of `ht`'s body.
    Animator& BodyAnimator(HeroType ht) const;
    // A static box at `center` of `size`, tagged `tag`; a trigger when `trigger`.
    BoxCollider& AddBox(const std::string& name, const Vec3& center, const Vec3& size, const std::string& tag,
                        bool trigger);
    // Names of the effect copies under the runner's effect anchor.
    std::vector<std::string> EffectNames() const;

    SceneHarness h;
    Game* game = nullptr;
    FullGameController* flow = nullptr;
    Map* mapTemplate = nullptr;
    Character* runner = nullptr;
    Player* player = nullptr;
    Cam* cam = nullptr;
    PowerBar* powerBar = nullptr;
    BubbleCharacter* bubble = nullptr;
    LevelHolder* badge = nullptr;
    DataManager* data = nullptr;

private:
    void Build(HeroType heroType);
    void BuildRunner();
    void BuildToolkit();

    Ref<AnimatorController> controller_;
    std::vector<std::unique_ptr<Material>> materials_;
};

}  // namespace evo::test
