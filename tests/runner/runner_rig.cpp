/*
 * Builds a small playable runner world in code, inside a scene harness, and gives tests the means
 * to drive it. The constructor seeds the store, loads the body animator and installs the map
 * copier before it builds any object, since later steps rely on all three. Start brings the world
 * to Home with a map copy, Play goes on to a run, and Swipe sends scripted touches through the
 * input system. The quiet subclasses keep the game's real types, so references between components
 * still fit, but drop the work that needs widgets or content. The scene owns the objects, while
 * the rig owns the materials.
 */
#include "tests/runner/runner_rig.h"

#include "core/map_instantiation.h"
#include "core/resources_manager.h"
#include "engine/content/resources.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/ui/image.h"
#include "engine/ui/text_label.h"
#include "kit/analytics/analytics_manager.h"
#include "kit/core/qz_manager.h"
#include "menus/menu_game.h"
#include "menus/menu_home.h"
#include "menus/menu_lose.h"
#include "menus/menu_win.h"
#include "progression/bm_reward.h"
#include "runner/character_animator.h"
#include "runner/hero_flash.h"
#include "runner/hero_ghost.h"
#include "runner/hero_harley.h"
#include "runner/hero_hulk.h"
#include "runner/hero_ice_queen.h"
#include "runner/hero_iron_man.h"
#include "runner/hero_silver_surfer.h"
#include "track/floating_text.h"
#include "track/vfx_manager.h"

namespace evo::test {

namespace {

// The kit core without a run log of its own.
class QuietKit : public QZManager {
public:
    void OnGameStarted(int) override {}
    void OnGameFinished(bool, float) override {}
};

// A menu that shows nothing: the rig has none of the menus' widgets.
template <class Menu>
class QuietMenu : public Menu {
public:
    void Display() override {}
    void Hide() override {}
    void OnFirstFrame() override {}
    void OnFrame() override {}
    void OnAfterFrame() override {}
};

class QuietMenuGame : public QuietMenu<MenuGame> {
public:
    // Counts the requests for the gem animation, so a test can check that one was made without any
    // widgets to animate.
    int gemAnimations = 0;
    void AnimateGemsDisplay() override { ++gemAnimations; }
};

// Analytics that counts events without a session to upload.
class QuietAnalytics : public AnalyticsManager {
public:
    void OnFirstFrame() override {}
};

// The resource loader without the map templates of the game's content.
class QuietResources : public ResourcesManager {
public:
    // Replaces the parent's start-up with the base behaviour's, so the global has to be set here.
    // Code that reaches the loader through RESOURCESMANAGER would otherwise not find this object.
    void OnCreate() override {
        QZBehaviour::OnCreate();
        RESOURCESMANAGER = this;
    }
};

// A level flow with one map and none of its panels.
class RigFlow : public FullGameController {
public:
    Ref<Map> onlyMap;
    // Returns the same template whatever the level, so progress in the store cannot change the map
    // under test.
    Ref<Map> GetMap() override { return onlyMap; }
    // Calls the base behaviour directly and so skips the creation step of FullGameController
    // itself.
    void OnCreate() override { QZBehaviour::OnCreate(); }
    void OnFirstFrame() override {}
    void OnFrame() override {}
};

// The rig's map copy: on its first frame it sets the runner up for the flow's
// hero kind, as a map copy does, and nothing else.
class RigMap : public Map {
public:
    // Reaches the flow and the character through the GAME and PLAYER globals, so both must be
    // wired before the copy gets its first frame. Start's second step is when that happens.
    void OnFirstFrame() override {
        FullGameController& levelFlow = *GAME->fullGameController;
        heroType = levelFlow.heroType;
        Character& character = *PLAYER->character;
        // The starting ghost is set up before the hero it will evolve into. Both take the flow's
        // kind, which is the one passed to the rig's constructor.
        character.SetUpStartingGhost(heroType);
        character.SetHeroToEvolveTo(heroType);
        // The rig's flow skips its own first frame, which keeps the base factor.
        levelFlow.speedMultiplier = 1;
    }
};

// Installed as the map instantiator. It takes only the name from the template and builds a new
// RigMap with the markers the game reads, so a template named Map0 gives an object named "Map0
// copy" under the given parent.
SceneObject& CopyRigMap(SceneObject& mapTemplate, SceneObject& parent) {
    Scene& scene = parent.GetScene();
    SceneObject& copy = scene.CreateObject(mapTemplate.Name() + " copy", &parent);
    RigMap& map = copy.AddComponent<RigMap>();
    SceneObject& start = scene.CreateObject("Start", &copy);
    // The ground's top is at y = 0 and the runner's hull is 0.8 high, so a start at 0.5 leaves the
    // hull's underside 0.1 above the ground.
    start.GetTransform().SetPosition({0, 0.5f, 0});
    map.playerStartPos = &start.GetTransform();
    SceneObject& view = scene.CreateObject("FightView", &copy);
    view.GetTransform().SetPosition(kFightViewPosition);
    view.GetTransform().SetEulerAngles(kFightViewEuler);
    map.camTarget = &view.GetTransform();
    return copy;
}

// Creates an object with one component and returns the component. The scene owns both, and a null
// parent leaves the object at the top level.
template <class T>
T& Add(Scene& scene, const std::string& name, SceneObject* parent = nullptr) {
    return scene.CreateObject(name, parent).AddComponent<T>();
}

}  // namespace

std::string StoredKey(std::string_view key) {
    // A data manager made outside any scene, just to ask for the key, and freed on return. Going
    // through GetKey keeps the tests on the same key format the game uses.
    const std::unique_ptr<DataManager> keys(MakeComponent<DataManager>());
    return keys->GetKey(key);
}

RunnerRig::RunnerRig(HeroType heroType, const std::function<void(MemoryStore&)>& stored)
    : h(EVO_SOURCE_DIR "/content") {
    // Has to come before Build, because components read their stored values while the world comes
    // up. An empty function leaves the store as it is.
    if (stored) stored(h.store);
    // Loaded ahead of Build because every body and the bubble are given this one controller.
    controller_ = h.resources.Load<AnimatorController>("Runner/Animators/HeroBody");
    SetMapInstantiator(CopyRigMap);
    Build(heroType);
}

// The instantiator is set globally and outlives the rig, so it is cleared here. Otherwise a later
// test in the same process would still get rig maps.
RunnerRig::~RunnerRig() { SetMapInstantiator({}); }

void RunnerRig::Build(HeroType heroType) {
    Scene& scene = h.scene;
    // Stays open until Build returns, so it spans every object and every reference set below,
    // including those made by BuildRunner and BuildToolkit.
    Scene::BuildScope build(scene);
    SceneObject& kit = scene.CreateObject("Kit");
    kit.AddComponent<QuietKit>();
    Add<QuietAnalytics>(scene, "Analytics", &kit);
    data = &Add<DataManager>(scene, "Data");
    Add<QuietResources>(scene, "Resources");

    SceneObject& templates = scene.CreateObject("Templates");
    // The parent is inactive, which keeps the map and effect templates below it out of the running
    // world. BuildToolkit looks this object up by name.
    templates.SetActive(false);
    mapTemplate = &Add<Map>(scene, "Map0", &templates);

    auto& levelFlow = Add<RigFlow>(scene, "Flow");
    levelFlow.onlyMap = mapTemplate;
    levelFlow.levelUpPalier = kPaliers;
    levelFlow.levelUpColors = kStageColors;
    levelFlow.heroType = heroType;
    levelFlow.envMode = EnvMode::Dark;
    flow = &levelFlow;

    SceneObject& camObject = scene.CreateObject("Cam");
    SceneObject& pivot = scene.CreateObject("Pivot", &camObject);
    SceneObject& cameraObject = scene.CreateObject("Camera", &pivot);
    // The camera hangs below a pivot that is left at the origin, the same layout the authored
    // camera rig is checked for, so this local offset is also its world position.
    cameraObject.GetTransform().SetLocalPosition(kCameraOffset);
    Camera& camera = cameraObject.AddComponent<Camera>();
    camera.SetFieldOfView(40);
    cam = &camObject.AddComponent<Cam>();
    cam->lookAtPlayer = &pivot.GetTransform();
    cam->qzCamera = &camera;

    // Must run before the player is wired, since it is what sets the runner pointer used two lines
    // below.
    BuildRunner();
    player = &Add<Player>(scene, "Player");
    player->character = runner;

    SceneObject& menus = scene.CreateObject("Menus");
    auto& home = Add<QuietMenu<MenuHome>>(scene, "Home", &menus);
    home.bonusMenu = &Add<QuietMenu<BMReward>>(scene, "Bonus", &menus);
    auto& inRun = Add<QuietMenuGame>(scene, "InRun", &menus);
    powerBar = &Add<PowerBar>(scene, "PowerBar", &inRun.Owner());
    inRun.powerBar = powerBar;
    game = &Add<Game>(scene, "Game");
    game->menuHome = &home;
    game->menuGame = &inRun;
    game->menuLose = &Add<QuietMenu<MenuLose>>(scene, "Lose", &menus);
    game->menuWin = &Add<QuietMenu<MenuWin>>(scene, "Win", &menus);
    game->fullGameController = flow;
    game->vfxManager = &Add<VfxManager>(scene, "Vfx");
    // Comes after the effects manager is assigned, because BuildToolkit fills that manager's
    // prefab list through game.
    BuildToolkit();

    // The top face is at y = -0.5 + 0.5 = 0 and the box runs from z = -10 to 40. The water begins
    // exactly there and ends at 80, so a runner who keeps going forward passes from the ground
    // onto the box tagged Death.
    AddBox("Ground", {0, -0.5f, 15}, {20, 1, 50}, "Untagged", false);
    AddBox("Water", {0, -0.5f, 60}, {20, 1, 40}, "Death", false);
}

void RunnerRig::BuildRunner() {
    Scene& scene = h.scene;
    SceneObject& object = scene.CreateObject("Runner");
    RigidBody& body = object.AddComponent<RigidBody>();
    body.SetUseGravity(false);
    BoxCollider& hull = object.AddComponent<BoxCollider>();
    hull.SetSize({0.8f, 0.8f, 0.8f});
    runner = &object.AddComponent<Character>();
    // Turns on the runner's forward motion; the runner prefab has the same switch set.
    runner->testing = true;
    runner->bubbleCharacterScale = kBubbleScale;
    runner->evolveVfxPos = &scene.CreateObject("VfxAnchor", &object).GetTransform();

    const auto makeMaterial = [this](const std::string& name) {
        // Each material is allocated on its own and held by the rig. When the list grows only the
        // pointers move, so the references handed out earlier still point to their materials.
        materials_.push_back(std::make_unique<Material>());
        materials_.back()->SetName(name);
        return Ref<Material>(materials_.back().get());
    };
    // Gives a body its skinned mesh with a material of its own, an animator on the shared
    // controller and the wrapper script, then stores the wrapper in the caller's field. Heroes and
    // the bubble both go through it.
    const auto dress = [&](SceneObject& bodyObject, Ref<CharacterAnimator>& wrapper) {
        SceneObject& mesh = scene.CreateObject("Mesh", &bodyObject);
        mesh.AddComponent<SkinnedMeshRenderer>().SetSharedMaterial(makeMaterial(bodyObject.Name() + " skin"));
        Animator& animator = bodyObject.AddComponent<Animator>();
        animator.SetController(controller_);
        CharacterAnimator& characterAnimator = bodyObject.AddComponent<CharacterAnimator>();
        characterAnimator.characterAnimator = &animator;
        wrapper = &characterAnimator;
    };
    // The hero's script type cannot be deduced from the argument, so the calls below name it
    // through operator(). Each call adds one body and one ghost material, which keeps the two
    // lists the same length and in the same order.
    const auto addHero = [&]<class T>(HeroType ht) -> T& {
        SceneObject& bodyObject = scene.CreateObject(std::string(EnumName(ht)), &object);
        T& hero = bodyObject.AddComponent<T>();
        hero.heroType = ht;
        dress(bodyObject, hero.animator);
        // The ghost gets one speed in all three components and a size of 1 throughout, while the
        // other heroes take the shared values.
        hero.evospeeds = ht == HeroType::HeroGhost ? Vec3(kGhostSpeed) : kHeroSpeeds;
        hero.evoSizes = ht == HeroType::HeroGhost ? Vec3(1) : kHeroSizes;
        SceneObject& anchor = scene.CreateObject("BadgeAnchor", &bodyObject);
        anchor.GetTransform().SetLocalPosition({0, 2, 0});
        hero.levelHolderPos = &anchor.GetTransform();
        runner->allHeros.push_back(&hero);
        runner->startingMats.push_back(makeMaterial(std::string("Ghost ") + std::string(EnumName(ht))));
        return hero;
    };
    // The calls must follow the order of HeroType, because Body uses the enum value as an index.
    // Swapping two of them would make it return the wrong hero.
    addHero.operator()<HeroGhost>(HeroType::HeroGhost);
    addHero.operator()<HeroFlash>(HeroType::HeroFlash);
    addHero.operator()<HeroHulk>(HeroType::HeroHulk);
    HeroIronMan& ironMan = addHero.operator()<HeroIronMan>(HeroType::HeroIronMan);
    ironMan.ironManProps.push_back(&scene.CreateObject("Jets", &ironMan.Owner()));
    addHero.operator()<HeroHarley>(HeroType::HeroHarley);
    addHero.operator()<HeroIceQueen>(HeroType::HeroIceGirl);
    // The shark uses the same script as the Hulk, so its own height and water jet are set here and
    // the Hulk added earlier keeps the script's defaults.
    HeroHulk& shark = addHero.operator()<HeroHulk>(HeroType::HeroSharkMan);
    shark.yPos = -0.6f;
    shark.waterJetFx = &scene.CreateObject("WaterJet", &shark.Owner());
    addHero.operator()<HeroSilverSurfer>(HeroType::HeroSilverSurfer);

    SceneObject& bubbleObject = scene.CreateObject("Bubble", &object);
    bubble = &bubbleObject.AddComponent<BubbleCharacter>();
    runner->bubbleCharacter = bubble;
    dress(bubbleObject, bubble->animator);
    // Works only after dress, which creates the child that carries the renderer.
    bubble->smr = bubbleObject.GetComponentInChildren<SkinnedMeshRenderer>(true);
    bubble->speed = kBubbleSpeed;
    // One material for each of the eight heroes added above; a new hero kind needs this count
    // raised as well.
    for (int i = 0; i < 8; ++i) bubble->startingMats.push_back(makeMaterial("Bubble " + std::to_string(i)));
    SceneObject& bubbleAnchor = scene.CreateObject("BadgeAnchor", &bubbleObject);
    bubbleAnchor.GetTransform().SetLocalPosition({0, 1.5f, 0});
    bubble->levelHolderPos = &bubbleAnchor.GetTransform();
    bubble->bubbleCharacterLvlHolderPos = &bubbleAnchor.GetTransform();

    // The badge is a top-level object and not a child of the runner. The two are linked only
    // through the levelHolder reference.
    SceneObject& badgeObject = scene.CreateObject("Badge");
    badge = &badgeObject.AddComponent<LevelHolder>();
    badge->tLevel = &scene.CreateObject("Label", &badgeObject).AddComponent<TextLabel>();
    badge->iHolder = &badgeObject.AddComponent<Image>();
    badge->floatingTextPos = &scene.CreateObject("FloatingTexts", &badgeObject).GetTransform();
    runner->levelHolder = badge;
}

void RunnerRig::BuildToolkit() {
    Scene& scene = h.scene;
    VfxManager& vfx = *game->vfxManager;
    SceneObject& templates = *scene.Find("Templates");
    SceneObject& floating = scene.CreateObject("FloatingText", &templates);
    FloatingText& text = floating.AddComponent<FloatingText>();
    text.tFloatingText = &floating.AddComponent<TextLabel>();
    vfx.prefabs.push_back({"FloatingText", &floating});
    vfx.prefabs.push_back({"GemExplosion", &scene.CreateObject("GemExplosion", &templates)});
    for (const char* prefix : {"Evolve", "Collect"}) {
        for (std::string_view hero : EnumNames<HeroType>::names) {
            for (std::string_view mode : EnumNames<EnvMode>::names) {
                const std::string name = std::string(prefix) + std::string(hero) + std::string(mode);
                vfx.prefabs.push_back({name, &scene.CreateObject(name, &templates)});
            }
        }
    }
}

void RunnerRig::Start() {
    // Game enters Home on the first frame; the map copy it makes starts on the next.
    h.Step(2);
}

void RunnerRig::Play() {
    Start();
    // No frame is stepped after the change of state, so a test can still adjust the world before
    // the first frame of the run.
    game->SetState(States::Playing);
}

void RunnerRig::Swipe(Vec2 from, Vec2 to, int frames) {
    // Press, DragTo and Release only script the touch, and PlayPointer then carries it out. The
    // frames stepped afterwards give the gesture and the scripts time to react to the lift.
    h.Press(from);
    h.DragTo(to, frames);
    h.Release();
    h.PlayPointer();
    h.Step(3);
}

SceneObject& RunnerRig::Body(HeroType ht) const {
    // The checked access throws for a kind without a body, so a missing hero shows up here and not
    // as a stray reference.
    return runner->allHeros.at(static_cast<std::size_t>(ht))->Owner();
}

Animator& RunnerRig::BodyAnimator(HeroType ht) const { return *Body(ht).GetComponent<Animator>(); }

// Makes a box without a rigid body, centred on the given point with full edge lengths. The
// returned collider leads to its object through Owner, which is how a test adds a script such as
// Gem.
BoxCollider& RunnerRig::AddBox(const std::string& name, const Vec3& center, const Vec3& size, const std::string& tag,
                               bool trigger) {
    SceneObject& object = h.scene.CreateObject(name);
    object.SetTag(tag);
    object.GetTransform().SetPosition(center);
    BoxCollider& box = object.AddComponent<BoxCollider>();
    box.SetSize(size);
    box.SetTrigger(trigger);
    return box;
}

std::vector<std::string> RunnerRig::EffectNames() const {
    std::vector<std::string> names;
    for (SceneObject* child : runner->evolveVfxPos->Owner().Children()) {
        // An object marked for destruction can still be listed among the children, so it is left
        // out and the result holds only live effects, in child order.
        if (!child->IsDestroyPending()) names.push_back(child->Name());
    }
    return names;
}

}  // namespace evo::test
