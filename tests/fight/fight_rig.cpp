/*
 * Builds the fight's scene around the runner's world in two stages. The constructor wires the
 * menu's bar and banner, gives each hero a plain move and registers bare effect templates; Build
 * later hangs the arena, boss and platforms under the map. Enter joins the stages: it starts the
 * run, builds, runs one frame, sets the level and only then triggers the arena. The pointers that
 * Build fills, such as the boss and the arena, are therefore null until Enter has been called.
 */
#include "tests/fight/fight_rig.h"

#include "core/map.h"
#include "fight/punch_behaviour.h"
#include "runner/hero.h"
#include "track/vfx_manager.h"

namespace evo::test {

FightRig::FightRig(HeroType ht) : rig(ht), heroType(ht) {
    Scene& scene = rig.h.scene;
    Scene::BuildScope build(scene);
    MenuGame& menu = *rig.game->menuGame;
    // The bar's script sits on the container the menu hides and the fight shows.
    menu.powerBarGm = &rig.powerBar->Owner();
    fill = &scene.CreateObject("Fill", &rig.powerBar->Owner()).AddComponent<Image>();
    fill->SetType(ImageType::Filled);
    rig.powerBar->ifill = fill;
    // Without drain eleven taps fill 0.99 and the twelfth reaches 1.08, past a full bar. This is
    // why the tests launch a move with twelve taps.
    rig.powerBar->valueStep = 0.09f;
    const auto child = [&](const char* name) -> SceneObject& { return scene.CreateObject(name, &menu.Owner()); };
    menu.tapText = &child("TapText").GetTransform();
    menu.bossKillNotification = &child("Banner").GetTransform();
    menu.onScreenpos = &child("BannerOn").GetTransform();
    menu.offScreenPos = &child("BannerOff").GetTransform();
    menu.notifIcon = &child("BannerIcon").AddComponent<Image>();
    menu.notifHolder = &child("BannerBack").AddComponent<Image>();
    menu.tBossesLeft = &child("BossesLeft").AddComponent<TextLabel>();

    // Every body carries a move that does only the common launch, until a test gives it another.
    for (const Ref<Hero>& hero : rig.runner->allHeros) hero->punchBehaviour = &hero->Owner().AddComponent<PunchBehaviour>();

    // The result is followed without a check, so the runner's rig must already have made this
    // object.
    SceneObject& templates = *scene.Find("Templates");
    VfxManager& vfx = *rig.game->vfxManager;
    for (const char* name : {"PunchEffect", "FlashTornado", "SurferCharge", "IceGirlCharge"}) {
        // The templates are empty objects. Tests recognise a spawned copy by finding this name
        // within the copy's name.
        vfx.prefabs.push_back({name, &scene.CreateObject(name, &templates)});
    }
}

// Runs inside Enter, after play has started, and takes the game's map as it is at that moment.
void FightRig::Build() {
    Scene& scene = rig.h.scene;
    Scene::BuildScope build(scene);
    Map& map = *rig.game->map;
    SceneObject& root = map.Owner();
    const auto at = [&](const char* name, const Vec3& position) -> Transform& {
        Transform& t = scene.CreateObject(name, &root).GetTransform();
        t.SetPosition(position);
        return t;
    };

    SceneObject& entry = scene.CreateObject("FightBox", &root);
    entry.SetTag("FightBox");
    arena = &entry.AddComponent<FightBox>();
    arena->playerFightPos = &at("FightSpot", kFightSpot);
    arena->flashPos = &at("FlashSpot", kFlashSpot);
    map.fightBox = arena;

    SceneObject& bossObject = scene.CreateObject("Boss", &root);
    bossObject.SetTag("Enemy");
    bossObject.GetTransform().SetPosition(kBossSpot);
    bossBody = &bossObject.AddComponent<RigidBody>();
    // Without gravity the body's velocity comes from the push alone, so a test can compare its
    // forward and upward parts.
    bossBody->SetUseGravity(false);
    boss = &bossObject.AddComponent<Enemy>();
    // The key under which this boss's defeat is stored; tests look it up by the same text.
    boss->nameIndex = "BossTroll";
    boss->force = 10;
    boss->enemyLevel = kBossLevel;
    SceneObject& meshObject = scene.CreateObject("Body", &bossObject);
    // The rig owns the material and the renderer is handed a plain pointer, so the material has to
    // stay alive as long as the renderer uses it. The glow texture lets tests see the emission map
    // being taken away and put back.
    bossSkin = std::make_unique<Material>();
    bossSkin->SetTexture("_EmissionMap", &glow);
    MeshRenderer& skin = meshObject.AddComponent<MeshRenderer>();
    skin.SetSharedMaterial(bossSkin.get());
    boss->mesh = &skin;
    boss->toShake = &meshObject.GetTransform();
    bossAnimator = &bossObject.AddComponent<Animator>();
    boss->animator = bossAnimator;
    boss->tEnemyLevel = &scene.CreateObject("Level", &bossObject).AddComponent<TextLabel>();
    map.enemy = boss;

    // The walls start at height 0 with their lowered mark 5 below. The portals start 5 below, with
    // their raised mark at 0.
    map.wallsPlatform = &at("Walls", {0, 0, 40});
    map.platformPosDown = &at("WallsDown", {0, -5, 40});
    portals = &at("Portals", {0, -5, 45});
    portalsUp = &at("PortalsUp", {0, 0, 45});
    map.portalsPlatfrom = portals;
    map.platfromPosUp = portalsUp;
}

void FightRig::Enter(int level) {
    rig.Play();
    Build();
    // Gives the new objects their first frame before the fight begins.
    rig.h.Step();
    // The arena compares levels at the moment it is triggered, so the level has to be set before
    // the next call.
    rig.SetLevel(level);
    arena->SetUpFigthScene();
}

void FightRig::Tap() {
    rig.h.Press({600, 1300});
    rig.h.Step();
    rig.h.Release();
    rig.h.Step();
}

std::vector<std::string> FightRig::TrashNames() const {
    std::vector<std::string> names;
    // Destroyed copies can still be listed among the children while their removal is pending, so
    // they are filtered out too.
    for (SceneObject* copy : rig.game->trash->Owner().Children()) {
        // Hidden copies readied in advance show nothing.
        if (copy->ActiveSelf() && !copy->IsDestroyPending()) names.push_back(copy->Name());
    }
    return names;
}

}  // namespace evo::test
