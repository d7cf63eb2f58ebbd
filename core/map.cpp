/*
 * Turns a copied map into a playable level and later opens its far end. OnFirstFrame drives the
 * set-up: InitMap does the parts that depend on the hero kind, then SetUpEnemy exchanges the boss,
 * and the water comes last. ShowPortalsPlatform relies on that exchange, because it works on
 * whatever `enemy` points at by then. The map shares its state with GAME, PLAYER and the flow
 * controller, reached through Required, so a missing piece throws where it is first needed.
 */
#include "core/map.h"

#include <algorithm>

#include "core/full_game_controller.h"
#include "core/game.h"
#include "core/random_entry.h"
#include "core/required.h"
#include "engine/content/instantiate.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/tween/tween_engine.h"
#include "fight/enemy.h"
#include "fight/fight_box.h"
#include "fight/punch_behaviour.h"
#include "menus/menu_game.h"
#include "runner/cam.h"
#include "runner/character.h"
#include "runner/character_animator.h"
#include "runner/hero.h"
#include "runner/player.h"
#include "track/collectable.h"
#include "track/portal.h"
#include "track/saw.h"
#include "track/vfx_manager.h"

namespace evo {

namespace {

// Resolved again on each call, so a replaced player or character is picked up.
Character& PlayerHero() { return Required(Required(QZBehaviour::PLAYER, "PLAYER").character, "PLAYER.character"); }

FullGameController& Flow() {
    return Required(Required(QZBehaviour::GAME, "GAME").fullGameController, "GAME.fullGameController");
}

constexpr std::string_view kPortalCandidate = "hero kind for an end portal (FullGameController.availableHeros)";

}  // namespace

void Map::OnFirstFrame() {
    FullGameController& flow = Flow();
    InitMap(flow.heroType);
    // Written through GAME.map rather than `this`: the kind lands on the map the game holds as
    // current.
    Required(Required(GAME, "GAME").map, "GAME.map").heroType = flow.heroType;
    SetUpEnemy();
    flow.SetUpWaterType(waterType);
}

void Map::InitMap(HeroType ht) {
    SetUpStartingGhost(ht);
    PlayerHero().SetHeroToEvolveTo(ht);
    SetCollectables(ht);
    SetUpGroundsMaterials();
    SetUpEndPortals(ht);
}

void Map::SetUpEnemy() {
    Enemy& placeholder = Required(enemy, "enemy");
    // The placeholder is only deactivated, not destroyed, so its transform can still be read below
    // for the copy's pose.
    placeholder.Owner().SetActive(false);
    Enemy& boss = Required(Flow().GetEnemy(), "the boss from FullGameController.GetEnemy");
    const Transform& pose = placeholder.GetTransform();
    // From here on `enemy` means the copy. A second call would take that copy for the placeholder
    // and hide it.
    enemy = &Instantiate(boss, &Owner(), pose.Position(), pose.Rotation());
    // The map's own first frame is part of the rebuild; the boss's is not.
    Required(enemy, "the copy of the boss").ReadyBlink();
}

void Map::SetUpStartingGhost(HeroType ht) { PlayerHero().SetUpStartingGhost(ht); }

void Map::SetCollectables(HeroType ht) {
    std::vector<Collectable*> pickups;
    Required(collectablesParent, "collectablesParent").Owner().GetComponentsInChildren<Collectable>(pickups, false);
    for (Collectable* pickup : pickups) pickup->SetUpSpecificHeroBonus(ht);
}

void Map::SetUpGroundsMaterials() {
    // Other modes leave before vfxManager is looked up, so they work without one and the ground
    // keeps its materials.
    if (Flow().envMode != EnvMode::Dark) return;
    const Ref<Material> dark = Required(Required(GAME, "GAME").vfxManager, "GAME.vfxManager").darkMaterial;
    for (const Ref<MeshRenderer>& ground : meshrends) Required(ground, "meshrends[]").SetSharedMaterial(dark);
}

void Map::SetUpEndPortals(HeroType ht) {
    Portal& first = Required(portal_1, "portal_1");
    Portal& second = Required(portal_2, "portal_2");
    if (fixedSpecificPortals) {
        // Handing each portal its own heroType keeps the editor's choice while still running the
        // portal's set-up.
        first.SetUpPortal(first.heroType);
        second.SetUpPortal(second.heroType);
        return;
    }
    Game& game = Required(GAME, "GAME");
    std::vector<HeroType> candidates = Flow().availableHeros;
    // initList records the pool before the played kind is taken out.
    game.initList = candidates;
    // Two draws without replacement need two entries, so the played kind is dropped only if two
    // are left afterwards. With A, B, C and B played, A and C remain; with just A and B, both stay
    // in the pool.
    if (candidates.size() >= 3) {
        if (auto played = std::find(candidates.begin(), candidates.end(), ht); played != candidates.end()) {
            candidates.erase(played);
        }
    }
    const std::size_t firstIndex = RandomIndex(candidates, kPortalCandidate);
    first.SetUpPortal(candidates[firstIndex]);
    // Erasing the first pick keeps the second portal from drawing the same entry. From A and C,
    // index 1 gives C to the first portal and leaves A for the second. A pool that had one entry
    // is empty now, and the next RandomIndex throws ContentError.
    candidates.erase(candidates.begin() + static_cast<std::ptrdiff_t>(firstIndex));
    second.SetUpPortal(candidates[RandomIndex(candidates, kPortalCandidate)]);
    // Only the first pick has been erased, so leftList still contains the second portal's kind.
    game.leftList = candidates;
}

void Map::ShowPortalsPlatform() {
    Game& game = Required(GAME, "GAME");
    // A boss without a collider is accepted; a missing boss throws.
    if (Collider* bossCollider = Required(enemy, "enemy").Owner().GetComponent<Collider>()) {
        bossCollider->SetEnabled(false);
    }
    Required(Required(game.menuGame, "GAME.menuGame").powerBarGm, "menuGame.powerBarGm").SetActive(false);
    TweenEngine& tweens = Tweens(GetScene());
    tweens
        .LocalMove(Required(wallsPlatform, "wallsPlatform"),
                   Required(platformPosDown, "platformPosDown").LocalPosition(), kPlatformMoveDuration)
        .SetEase(Ease::Linear);
    // Both moves start together and take the same time, so the completion of this one alone is
    // enough to send the runner off.
    tweens
        .LocalMove(Required(portalsPlatfrom, "portalsPlatfrom"), Required(platfromPosUp, "platfromPosUp").LocalPosition(),
                   kPlatformMoveDuration)
        .SetEase(Ease::Linear)
        .OnComplete([] {
            // The callback captures nothing and finds the hero when the move ends, so it acts on
            // the character and currentHero of that moment, not those at the start.
            Character& hero = PlayerHero();
            hero.isMoving = true;
            Hero& current = Required(hero.currentHero, "the character's currentHero");
            CharacterAnimator& animator = Required(current.animator, "the current hero's animator");
            animator.IdleAnim();
            // IronMan and SharkMan hold a beam that must be put away before running on.
            if (current.heroType == HeroType::HeroIronMan || current.heroType == HeroType::HeroSharkMan) {
                Required(current.punchBehaviour, "the current hero's punchBehaviour").Reset();
            }
            animator.RunAnim();
            Required(CAM, "CAM").ResetCamToCharacter();
            hero.canRotate = true;
        });
}

void Map::FadeAllObstacles() {
    std::vector<Saw*> saws;
    Owner().GetComponentsInChildren<Saw>(saws, false);
    for (Saw* saw : saws) saw->ActivateFade();
}

void Map::Reflect(Reflector& r) {
    QZBehaviour::Reflect(r);
    r.Field("waterType", waterType);
    r.Field("difficulty", difficulty);
    r.Field("newMap", newMap);
    r.Field("tags", tags);
    r.Field("heroType", heroType);
    r.Field("collectablesParent", collectablesParent);
    r.Field("playerStartPos", playerStartPos);
    r.Field("meshrends", meshrends);
    r.Field("wallsPlatform", wallsPlatform);
    r.Field("portalsPlatfrom", portalsPlatfrom);
    r.Field("platfromPosUp", platfromPosUp);
    r.Field("platformPosDown", platformPosDown);
    r.Field("fightBox", fightBox);
    r.Field("camTarget", camTarget);
    r.Field("fixedSpecificPortals", fixedSpecificPortals);
    r.Field("portal_1", portal_1);
    r.Field("portal_2", portal_2);
    r.Field("enemy", enemy);
}

}  // namespace evo
