#pragma once
// FullGameController: the level flow controller. It keeps the unlocked hero
// kinds, picks the map template and the boss of each level, the difficulty
// step, the water and the speed factor, and runs the end-of-level transition:
// a bubble grows over the screen, the game passes through Win to Home behind
// it, the unlock progress fills, and the bubble closes.

#include <string>
#include <vector>

#include "core/qz_behaviour.h"
#include "core/shared_types.h"
#include "engine/core/color.h"

namespace evo {

class Button;
class Enemy;
class Image;
class Map;
class Material;
class MeshRenderer;
class MiniPrevision;
class SceneObject;
class Text;
class UnlockableHeros;

class FullGameController : public QZBehaviour {
    EVO_TYPE(FullGameController)

public:
    // Final scale of the transition bubble.
    static constexpr float kBubbleScale = 40;
    // Seconds the bubble takes to grow or close.
    static constexpr float kBubbleDuration = 1;
    // Seconds the progress bar takes to fill.
    static constexpr float kFillDuration = 2.25f;

    // The water surface and its two looks.
    Ref<MeshRenderer> waterRend;
    Ref<Material> blueWater;
    Ref<Material> lava;
    // Level thresholds P[0..4] of the evolution stages, ascending.
    std::vector<int> levelUpPalier;
    // Badge colour per stage C[0..4].
    std::vector<Color> levelUpColors;
    // Saws take the toolkit's obstacle material.
    bool useVibrantColorObstaclees = false;
    // Editor marker; nothing reads it.
    Ref<Transform> startPos;
    // Factor on the runner's forward speed.
    float speedMultiplier = 1;
    // Delay before the bubble closes when no hero is left to unlock.
    float closeBubbbleDelay = 3;
    // The unlock-progress panel.
    Ref<SceneObject> previsionGm;
    // The progress bar (fill amount 0..1).
    Ref<Image> toFill;
    // The progress label ("80%").
    Ref<Text> pourcentage;
    // Tinted with the colour of the hero being unlocked.
    Ref<Image> toColor;
    // Icon of the hero being unlocked.
    Ref<Image> logoHolder;
    // Icons of the heroes after it, in unlock order.
    std::vector<Ref<MiniPrevision>> miniPrevisions;
    // The unlock-at-once offer and its refusal.
    Ref<Button> bGetNow;
    Ref<Button> bNoThxx;
    // Logo of the chosen hero kind on the bubble.
    Ref<Image> iLogo;
    // The transition bubble.
    Ref<Image> iTransition;
    // Picks the ground material and effect names.
    EnvMode envMode = EnvMode::Dark;
    // The unlock order.
    std::vector<Ref<UnlockableHeros>> unlockableHeros;
    // Unlocked hero kinds (editor content, then appended at creation).
    std::vector<HeroType> availableHeros;
    // Boss templates in level order.
    std::vector<Ref<Enemy>> bosses;
    // The hero kind the next map is built for.
    HeroType heroType = HeroType::HeroFlash;
    // Editor reference; nothing reads it.
    Ref<Map> forceMap;
    // The map template of level 1.
    Ref<Map> firstMap;

    // Marks Flash and Hulk available, then lists every available kind in order.
    void LoadHeroes();
    // speedMultiplier back to its first-frame value.
    void ResetSpeedMultiplier();
    // Difficulty step from the stored level: 0 up to 4, 1 from 5 to 9, 2 from 10.
    int SetDifficulty();
    // The map template for the coming level.
    virtual Ref<Map> GetMap();
    // The boss template for the level: in order, then at random past the list.
    Ref<Enemy> GetEnemy();
    // The water material for `wt`.
    void SetUpWaterType(WaterType wt);
    // The end-of-level transition toward hero kind `ht`.
    void PlayTrasition(HeroType ht);
    // Prepares the unlock-progress panel (or closes the bubble when every hero is unlocked).
    void SetPrevisionLayOut();
    // Fills the bar to the stored progress and unlocks `ht` when it is full.
    void Fill(HeroType ht);
    // Fills the bar at once and unlocks `ht`.
    void UnlockNow(HeroType ht);
    // Shows the heroes after unlockableHeros[index] on the mini previews.
    void SetUpMiniPrevision(int index);
    // Every mini preview shown and reset.
    void ResetAllMiniManagement();
    // Hides the mini previews that were not set.
    void CheckRemainingMiniPrevision();
    // Hides every mini preview.
    void DeactivateAllMiniPrervision();
    // Scales a button's rectangle to zero and deactivates it.
    void HideBt(Button& bt);
    // Shows a button and pops its scale to `scale`.
    void ScaleUp(Button& bt, float scale);

    // The speed factor as it was on the first frame.
    float baseSpeedMultiplier() const { return baseSpeedMultiplier_; }

    // Editor values.
    void Reflect(Reflector& r) override;
    // Registers nothing; loads the unlocked heroes.
    void OnCreate() override;
    // Bubble closed, base speed saved, offer buttons wired.
    void OnFirstFrame() override;
    // The progress label.
    void OnFrame() override;

private:
    // Adds `ht` to the unlocked kinds, stored, counted, and moves the unlock order on.
    void Unlock(HeroType ht);
    // Closes the bubble after `delay` seconds.
    void CloseBubble(float delay);

    float baseSpeedMultiplier_ = 0;
    // The sprite or colour name the transition looks up, kept so it is not rebuilt each time.
    std::string lookupName_;
};

}  // namespace evo
