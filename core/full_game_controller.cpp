/*
 * Chooses the map template, boss and water look for a level and carries the game from one level's
 * end to the next Home. The work is chained through tween callbacks: PlayTrasition grows the
 * bubble, its completion wins the game, starts Fill and enters Home, and the end of Fill may
 * unlock a hero before the bubble shrinks. Between these steps the data manager holds the shared
 * state, namely the unlock progress and the index into unlockableHeros, so SetPrevisionLayOut has
 * to add the new progress before Fill reads it.
 */
#include "core/full_game_controller.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/custom_event.h"
#include "core/game.h"
#include "core/kit_feedback.h"
#include "core/map.h"
#include "core/mini_prevision.h"
#include "core/random_entry.h"
#include "core/required.h"
#include "core/resources_manager.h"
#include "core/sound_names.h"
#include "core/unlockable_heros.h"
#include "engine/render/mesh_renderer.h"
#include "engine/tween/tween_engine.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "fight/enemy.h"
#include "kit/ads/ads_manager.h"
#include "kit/core/qz_manager.h"
#include "kit/sound/sound_manager.h"
#include "kit/sound/vibration_manager.h"
#include "progression/data_manager.h"
#include "runner/character.h"
#include "runner/character_animator.h"
#include "runner/hero.h"
#include "runner/list_entry.h"
#include "runner/player.h"
#include "track/vfx_manager.h"

namespace evo {

namespace {

// Room for the longest sprite or colour name ("Sprite" or "Color" and a hero kind) with a margin.
constexpr std::size_t kLongestLookupName = 64;
// Seconds for each of the two parts of ScaleUp, the growth and the punch after it.
constexpr float kButtonPopDuration = 0.15f;
constexpr float kButtonPunch = 0.25f;
constexpr float kMomentBuzzDelta = 0.5f;

DataManager& Data() { return Required(QZBehaviour::DATAMANAGER, "DATAMANAGER"); }

// A full-screen advertisement is on screen (never, without the kit).
bool AdvertisementOnScreen() {
    if (QZBehaviour::QZMANAGER == nullptr) return false;
    const Ref<AdsManager> ads = QZBehaviour::QZMANAGER->adsManager();
    return ads != nullptr && ads->IsInterstitialOrRewardedVisible();
}

// Both lambdas hold the image by reference, so it must outlive the tween.
Tween TweenFill(TweenEngine& tweens, Image& image, float to, float duration) {
    return tweens.To<float>(
        image, [&image] { return image.FillAmount(); }, [&image](const float& v) { image.SetFillAmount(v); }, to,
        duration);
}

}  // namespace

void FullGameController::OnCreate() {
    QZBehaviour::OnCreate();
    // Reads the stored heroes, so DATAMANAGER has to be registered before this script is created.
    LoadHeroes();
}

void FullGameController::LoadHeroes() {
    DataManager& data = Data();
    // The two starting heroes are marked before the loop below asks the store, so a store without
    // any unlock still lists them.
    data.SetHeroAvailable(HeroType::HeroFlash);
    data.SetHeroAvailable(HeroType::HeroHulk);
    // Unlocks add to the list mid-level; each kind is in it at most once.
    availableHeros.reserve(EnumNames<HeroType>::names.size());
    for (std::size_t i = 0; i < EnumNames<HeroType>::names.size(); ++i) {
        // The name's position is cast straight to the kind, so the enumerators must run from 0
        // without gaps, in the order of the names.
        const auto ht = static_cast<HeroType>(i);
        if (data.IsHeroAvailable(ht)) availableHeros.push_back(ht);
    }
}

void FullGameController::OnFirstFrame() {
    Transform& bubble = Required(iTransition, "iTransition").GetTransform();
    // A tween still running on the bubble would go on changing the scale that the next line sets
    // to zero.
    Tweens(GetScene()).Kill(bubble);
    bubble.SetLocalScale(Vec3(0));
    baseSpeedMultiplier_ = speedMultiplier;
    lookupName_.reserve(kLongestLookupName);
    Required(bGetNow, "bGetNow").OnClick().AddListener(
        [this] {
            Required(Required(QZMANAGER, "QZMANAGER").adsManager(), "QZMANAGER.adsManager").ShowRewarded([this](bool) {
                // The offer unlocks whatever the advertisement reports.
                const int index = Data().GetHeroIndex();
                // The index is read when the advertisement calls back, not at the press. A
                // negative one counts as 0, since the cast would otherwise turn it into a huge
                // position.
                UnlockNow(Required(ListEntry(unlockableHeros, static_cast<std::size_t>(std::max(index, 0)),
                                             "unlockableHeros"),
                                   "unlockableHeros[HEROINDEX]")
                              .heroType);
            });
        },
        this);
    Required(bNoThxx, "bNoThxx").OnClick().AddListener(
        [this] {
            // Refusing starts the shrink without delay and leaves the stored progress alone, so it
            // still counts in the next transition.
            CloseBubble(0);
            HideBt(Required(bGetNow, "bGetNow"));
            HideBt(Required(bNoThxx, "bNoThxx"));
        },
        this);
}

void FullGameController::OnFrame() {
    // The label follows the bar frame by frame while the panel is active, which makes it count up
    // during the fill tween.
    if (AdvertisementOnScreen() || previsionGm == nullptr || !previsionGm->ActiveInHierarchy()) return;
    // The cast drops the fraction: a fill of 0.799 shows 79%, and 100% appears only when the bar
    // is full.
    const int percent = static_cast<int>(Required(toFill, "toFill").FillAmount() * 100);
    Required(pourcentage, "pourcentage").SetText(std::to_string(percent) + "%");
}

void FullGameController::ResetSpeedMultiplier() {
    // Zero means that the first frame has not saved a base yet. The current factor then becomes
    // the base, where a plain copy back would set the speed to 0.
    if (baseSpeedMultiplier_ != 0) {
        speedMultiplier = baseSpeedMultiplier_;
    } else {
        baseSpeedMultiplier_ = speedMultiplier;
    }
}

// Stores nothing; the step is worked out from the saved level at each call, so it follows a level
// change by itself.
int FullGameController::SetDifficulty() {
    const int level = Data().GetLevel();
    if (level >= 10) return 2;
    if (level >= 5) return 1;
    return 0;
}

Ref<Map> FullGameController::GetMap() {
    const int d = SetDifficulty();
    std::vector<Ref<Map>> candidates;
    for (const Ref<Map>& map : Required(RESOURCESMANAGER, "RESOURCESMANAGER").maps()) {
        // Easier maps stay in the draw: at step 1, templates of difficulty 0 and 1 both qualify,
        // provided their tags include the current heroType.
        if (map == nullptr || map->difficulty > d) continue;
        if (std::find(map->tags.begin(), map->tags.end(), heroType) != map->tags.end()) candidates.push_back(map);
    }
    // Level 1 returns before the draw, so it ignores heroType and does not depend on there being a
    // candidate.
    if (Data().GetLevel() == 1) return firstMap;
    return candidates[RandomIndex(candidates, "map template for " + std::string(EnumName(heroType)) +
                                                  " at difficulty " + std::to_string(d) + " or lower")];
}

Ref<Enemy> FullGameController::GetEnemy() {
    // Levels count from 1 and the list from 0. With five bosses, level 5 gets bosses[4], and level
    // 6 draws from the whole list, bosses already met included. A level below 1 also draws at
    // random.
    const int i = Data().GetLevel() - 1;
    if (i >= 0 && static_cast<std::size_t>(i) < bosses.size()) return bosses[static_cast<std::size_t>(i)];
    return bosses[RandomIndex(bosses, "boss in FullGameController.bosses")];
}

void FullGameController::SetUpWaterType(WaterType wt) {
    // There is no default case, so a value added to WaterType leaves the material as it was until
    // it gets a case here.
    switch (wt) {
        case WaterType::Lava: Required(waterRend, "waterRend").SetSharedMaterial(lava); break;
        case WaterType::BlueWater: Required(waterRend, "waterRend").SetSharedMaterial(blueWater); break;
    }
}

void FullGameController::PlayTrasition(HeroType ht) {
    HideBt(Required(bGetNow, "bGetNow"));
    HideBt(Required(bNoThxx, "bNoThxx"));
    Character& hero = Required(Required(PLAYER, "PLAYER").character, "PLAYER.character");
    hero.isMoving = false;
    Required(Required(hero.currentHero, "the character's currentHero").animator, "the current hero's animator")
        .IdleAnim();
    if (SoundManager* sounds = KitSounds()) sounds->PlayEffect(sound_names::kPortal);
    if (VibrationManager* vibrations = KitVibrations()) vibrations->MediumImpact(kMomentBuzzDelta, "");
    VfxManager& vfx = Required(Required(GAME, "GAME").vfxManager, "GAME.vfxManager");
    // Built in a kept buffer: the transition starts mid-level.
    Required(iLogo, "iLogo").SetSprite(vfx.GetSprite(lookupName_.assign("Sprite").append(EnumName(ht))));
    Image& bubble = Required(iTransition, "iTransition");
    // The buffer that held the sprite name is overwritten here, so nothing may keep a view of its
    // earlier text.
    bubble.SetColor(vfx.GetColor(lookupName_.assign("Color").append(EnumName(ht))));
    // Runs before the growth starts, so the panel is laid out, and the new progress stored, by the
    // time the callback below calls Fill.
    SetPrevisionLayOut();
    Tweens(GetScene())
        .Scale(bubble.GetTransform(), kBubbleScale, kBubbleDuration)
        .SetEase(Ease::Linear)
        .OnComplete([this, ht] {
            // Must be set before the Home state, whose entry rebuilds the level and calls GetMap,
            // which filters the templates by this kind.
            heroType = ht;
            Game& game = Required(GAME, "GAME");
            // Has to come before Home, because Win does nothing from there and the level would not
            // advance. Both changes happen in this one callback, so the win menu is hidden again
            // at once.
            game.Win();
            const int index = Data().GetHeroIndex();
            // An index past the list means that no hero is left; SetPrevisionLayOut has then
            // already scheduled the closing, and Fill is not needed.
            if (index >= 0 && static_cast<std::size_t>(index) < unlockableHeros.size()) {
                Fill(Required(unlockableHeros[static_cast<std::size_t>(index)], "unlockableHeros[HEROINDEX]").heroType);
            }
            game.SetState(States::Home);
        });
}

void FullGameController::SetPrevisionLayOut() {
    DataManager& data = Data();
    const int k = data.GetHeroIndex();
    // Unlock moves the index on by one each time, so with three heroes it reaches 3 after the last
    // unlock and this test fails.
    if (k >= 0 && static_cast<std::size_t>(k) < unlockableHeros.size()) {
        const UnlockableHeros& next = Required(unlockableHeros[static_cast<std::size_t>(k)], "unlockableHeros[HEROINDEX]");
        SetUpMiniPrevision(k);
        Required(logoHolder, "logoHolder").SetSprite(next.icon);
        Required(toColor, "toColor").SetColor(next.color);
        // The bar shows the old progress before the store receives the new amount. With 0.4 stored
        // and an addAmount of 0.3, it starts at 0.4 and Fill later runs it up to 0.7.
        Required(toFill, "toFill").SetFillAmount(data.GetCharacterUnlock());
        data.AddCharacterUnlock(next.addAmount);
        return;
    }
    // One second equals kBubbleDuration. PlayTrasition starts the growth right after this call, so
    // the shrink begins about when the bubble has reached full size.
    closeBubbbleDelay = 1;
    CloseBubble(closeBubbbleDelay);
    Required(previsionGm, "previsionGm").SetActive(false);
    DeactivateAllMiniPrervision();
    HideBt(Required(bGetNow, "bGetNow"));
    HideBt(Required(bNoThxx, "bNoThxx"));
}

void FullGameController::Fill(HeroType ht) {
    Image& bar = Required(toFill, "toFill");
    // The cap matters for the test in the callback: progress of 1.2 gives a target of exactly 1
    // and unlocks, while 0.7 stops there and only closes the bubble.
    TweenFill(Tweens(GetScene()), bar, std::min(Data().GetCharacterUnlock(), 1.0f), kFillDuration)
        .SetEase(Ease::Linear)
        .OnComplete([this, ht, &bar] {
            if (bar.FillAmount() == 1) Unlock(ht);
            CloseBubble(1);
        });
}

void FullGameController::UnlockNow(HeroType ht) {
    HideBt(Required(bGetNow, "bGetNow"));
    HideBt(Required(bNoThxx, "bNoThxx"));
    // Runs to 1 whatever progress is stored, so the callback unlocks without testing the bar.
    TweenFill(Tweens(GetScene()), Required(toFill, "toFill"), 1, kFillDuration)
        .SetEase(Ease::Linear)
        .OnComplete([this, ht] {
            Unlock(ht);
            CloseBubble(1);
        });
}

void FullGameController::Unlock(HeroType ht) {
    // The list serves the current session; the stored mark below is what LoadHeroes reads at the
    // next creation.
    availableHeros.push_back(ht);
    DataManager& data = Data();
    data.SetHeroAvailable(ht);
    // The event number derives from the enumerator's value, so reordering HeroType would change
    // which number a hero is counted under.
    CountCustomEvent(static_cast<int>(ht) + 3, 1);
    data.ResetCharacterUnlock();
    // The next transition then works toward the following entry of unlockableHeros.
    data.SetHeroIndex(data.GetHeroIndex() + 1);
    if (SoundManager* sounds = KitSounds()) sounds->PlayEffect(sound_names::kUnlock);
    if (VibrationManager* vibrations = KitVibrations()) vibrations->Success(kMomentBuzzDelta, "");
}

void FullGameController::CloseBubble(float delay) {
    Tweens(GetScene())
        .Scale(Required(iTransition, "iTransition").GetTransform(), 0.0f, kBubbleDuration)
        .SetEase(Ease::Linear)
        .SetDelay(delay);
}

void FullGameController::SetUpMiniPrevision(int index) {
    // The three steps depend on their order: all previews are shown and reset, the loop sets up
    // those in use, and the last call hides the ones not activated.
    ResetAllMiniManagement();
    std::size_t j = 0;
    // The two lists run side by side, offset by index + 1. With four heroes and index 1, heroes 2
    // and 3 go to previews 0 and 1, so there must be a preview for each hero still to come.
    for (std::size_t u = static_cast<std::size_t>(index) + 1; u < unlockableHeros.size(); ++u, ++j) {
        const UnlockableHeros& upcoming = Required(unlockableHeros[u], "unlockableHeros[]");
        Required(ListEntry(miniPrevisions, j, "miniPrevisions"), "miniPrevisions[]")
            .SetUpMiniPrevision(upcoming.color, upcoming.icon);
    }
    CheckRemainingMiniPrevision();
}

void FullGameController::ResetAllMiniManagement() {
    for (const Ref<MiniPrevision>& mini : miniPrevisions) {
        MiniPrevision& preview = Required(mini, "miniPrevisions[]");
        preview.Owner().SetActive(true);
        preview.Reset();
    }
}

void FullGameController::CheckRemainingMiniPrevision() {
    for (const Ref<MiniPrevision>& mini : miniPrevisions) {
        MiniPrevision& preview = Required(mini, "miniPrevisions[]");
        if (!preview.activated) preview.Owner().SetActive(false);
    }
}

void FullGameController::DeactivateAllMiniPrervision() {
    for (const Ref<MiniPrevision>& mini : miniPrevisions) Required(mini, "miniPrevisions[]").Owner().SetActive(false);
}

void FullGameController::HideBt(Button& bt) {
    // The zero scale is also the starting point from which ScaleUp grows the button when it is
    // shown again.
    bt.GetTransform().SetLocalScale(Vec3(0));
    bt.Owner().SetActive(false);
}

void FullGameController::ScaleUp(Button& bt, float scale) {
    bt.Owner().SetActive(true);
    Transform& t = bt.GetTransform();
    TweenEngine& tweens = Tweens(GetScene());
    // Growth and punch run one after the other, 0.3 seconds in all. The callback holds the
    // transform by reference, so the button must outlive the growth.
    tweens.Scale(t, scale, kButtonPopDuration).SetEase(Ease::Linear).OnComplete([&tweens, &t] {
        tweens.PunchScale(t, Vec3(kButtonPunch), kButtonPopDuration, 1, 1);
    });
}

void FullGameController::Reflect(Reflector& r) {
    // baseSpeedMultiplier_ and lookupName_ are left out below because OnFirstFrame prepares them
    // at run time.
    QZBehaviour::Reflect(r);
    r.Field("waterRend", waterRend);
    r.Field("blueWater", blueWater);
    r.Field("lava", lava);
    r.Field("levelUpPalier", levelUpPalier);
    r.Field("levelUpColors", levelUpColors);
    r.Field("useVibrantColorObstaclees", useVibrantColorObstaclees);
    r.Field("startPos", startPos);
    r.Field("speedMultiplier", speedMultiplier);
    r.Field("closeBubbbleDelay", closeBubbbleDelay);
    r.Field("previsionGm", previsionGm);
    r.Field("toFill", toFill);
    r.Field("pourcentage", pourcentage);
    r.Field("toColor", toColor);
    r.Field("logoHolder", logoHolder);
    r.Field("miniPrevisions", miniPrevisions);
    r.Field("bGetNow", bGetNow);
    r.Field("bNoThxx", bNoThxx);
    r.Field("iLogo", iLogo);
    r.Field("iTransition", iTransition);
    r.Field("envMode", envMode);
    r.Field("unlockableHeros", unlockableHeros);
    r.Field("availableHeros", availableHeros);
    r.Field("bosses", bosses);
    r.Field("heroType", heroType);
    r.Field("forceMap", forceMap);
    r.Field("firstMap", firstMap);
}

}  // namespace evo
