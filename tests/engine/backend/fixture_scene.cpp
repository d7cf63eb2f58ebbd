/*
 * Builds ready-made scenes in code, so that tests can draw and probe known content. Constructing a
 * PresentScene adds the systems; a build method then creates the objects and stores pointers to
 * those that tests look at later, and Step advances time. BuildMap starts by building the showcase
 * and adds to it. Materials belong to the fixture: MakeMaterial stores each one and hands out a
 * reference, and mesh renderers are given its address.
 */
#include "tests/engine/backend/fixture_scene.h"

#include "engine/anim/animator.h"
#include "engine/render/light.h"
#include "engine/render/line_renderer.h"
#include "engine/render/particle_system_renderer.h"
#include "engine/render/primitive_meshes.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "tests/engine/ui/ui_fixture.h"

namespace evo::test {
namespace {

// Moving defaults to true, so the condition from Idle to Moving already holds and the runners of
// the map start to move without a test setting anything.
constexpr const char* kBodyController = R"({
  "type": "AnimatorController",
  "parameters": [ { "name": "Moving", "type": "Bool", "defaultBool": true } ],
  "states": [ { "name": "Idle", "length": 1 }, { "name": "Moving", "length": 0.6 } ],
  "transitions": [ { "from": "Idle", "to": "Moving", "conditions": [ { "parameter": "Moving", "mode": "If" } ] } ]
})";

ScriptedPointerSource& MakeSource(InputSystem& input) {
    auto source = std::make_unique<ScriptedPointerSource>();
    // The reference is taken before the pointer is moved away. Moving a unique_ptr leaves the
    // object at its address, so the caller can still script the pointer after ownership has passed
    // on.
    ScriptedPointerSource& ref = *source;
    input.SetSource(std::move(source));
    return ref;
}

MeshRenderer& AddMesh(Scene& scene, const char* name, PrimitiveType type, Vec3 at, Vec3 scale, Material& material,
                      SceneObject* parent = nullptr) {
    SceneObject& o = scene.CreateObject(name, parent);
    o.GetTransform().SetLocalPosition(at);
    o.GetTransform().SetLocalScale(scale);
    auto& r = o.AddComponent<MeshRenderer>();
    r.SetMesh(&PrimitiveMesh(type));
    r.SetSharedMaterial(&material);
    return r;
}

// Gives a puff that stays put: zero speed and a disabled shape keep the particles at `at`, and a
// rate of zero leaves the burst as their source. The lifetime of 1000 keeps them from dying out
// before a picture is taken.
ParticleSystem& AddPuff(Scene& scene, const char* name, Vec3 at, const Color& color, int count) {
    SceneObject& o = scene.CreateObject(name);
    o.GetTransform().SetPosition(at);
    auto& system = o.AddComponent<ParticleSystem>();
    auto& main = system.Main();
    main.startSpeed = 0;
    main.startLifetime = 1000;
    main.startSize = 1.2f;
    main.startColor = color;
    main.looping = false;
    main.simulationSpace = ParticleSimulationSpace::World;
    system.Shape().enabled = false;
    system.Emission().rateOverTime = 0;
    system.Emission().bursts = {ParticleBurst{0, count, 1, 0.1f, 1}};
    o.AddComponent<ParticleSystemRenderer>();
    return system;
}

}  // namespace

// Members are initialised in the order the struct declares them. The scene must exist before a
// system is added, and input before MakeSource gives it the scripted pointer.
PresentScene::PresentScene(Vec2 screen)
    : input(scene.AddSystem<InputSystem>()),
      pointer(MakeSource(input)),
      ui(scene.AddSystem<UiSystem>(scene)),
      render(scene.AddSystem<RenderSystem>()),
      animators(scene.AddSystem<AnimatorSystem>()) {
    input.SetScreenSize(screen);
}

PresentScene::~PresentScene() = default;

Material& PresentScene::MakeMaterial(const Color& color, const char* shader) {
    // The vector holds pointers, so when it grows the materials keep their addresses and
    // references returned earlier stay valid.
    materials.push_back(std::make_unique<Material>());
    Material& m = *materials.back();
    m.SetShader(shader);
    m.SetColor(color);
    return m;
}

void PresentScene::Step(int frames) {
    for (int i = 0; i < frames; ++i) scene.Tick(1 / 60.f);
}

Vec3 PresentScene::AddFarSeeingCamera(float ahead) {
    SceneObject& eye = scene.CreateObject("Main Camera");
    eye.SetTag("MainCamera");
    camera = &eye.AddComponent<Camera>();
    camera->SetClipPlanes(0.3f, 1000);
    return eye.GetTransform().Forward() * ahead;
}

void PresentScene::BuildShowcase() {
    Scene::BuildScope build(scene);
    SceneObject& eye = scene.CreateObject("Main Camera");
    eye.SetTag("MainCamera");
    eye.GetTransform().SetPosition({0, 4, -8});
    eye.GetTransform().LookAt({0, 0.5f, 0});
    camera = &eye.AddComponent<Camera>();
    camera->SetBackgroundColor(kSky);

    SceneObject& sun = scene.CreateObject("Sun");
    sun.GetTransform().SetEulerAngles({50, 30, 0});
    sun.AddComponent<Light>();
    render.Settings().ambientColor = {0.35f, 0.35f, 0.4f, 1};

    AddMesh(scene, "Ground", PrimitiveType::Plane, {0, 0, 4}, {2, 1, 2}, MakeMaterial({0.5f, 0.5f, 0.5f, 1}));
    redBox = &AddMesh(scene, "RedBox", PrimitiveType::Box, {0, 0.5f, 0}, {1.5f, 1.5f, 1.5f},
                      MakeMaterial(kRed, "Unlit/Color"));
    greenSphere = &AddMesh(scene, "GreenSphere", PrimitiveType::Sphere, {-2.5f, 0.75f, 1}, {1.5f, 1.5f, 1.5f},
                           MakeMaterial({0.1f, 0.8f, 0.2f, 1}));
    puff = &AddPuff(scene, "Puff", {2.5f, 1, 0}, kYellow, 12);

    SceneObject& canvasObject = scene.CreateObject("Canvas");
    canvasObject.AddComponent<RectTransform>();
    canvasObject.AddComponent<Canvas>();
    SceneObject& panel = UiFixture::Place(canvasObject, "Panel", {{124, 2200}, {1000, 300}});
    panel.AddComponent<Image>().SetColor(kPanel);
    // Same size as the panel at offset zero, so the label's rect can stand for the panel's.
    SceneObject& title = UiFixture::Place(panel, "Title", {{0, 0}, {1000, 300}});
    label = &title.AddComponent<TextLabel>();
    label->SetText("EVO <b>RUN</b>");
    label->SetFontSize(160);
    label->SetColor(Color::White());

    SceneObject& play = UiFixture::Place(canvasObject, "PlayButton", {{324, 300}, {600, 220}});
    buttonImage = &play.AddComponent<Image>();
    buttonImage->SetColor(kButtonBlue);
    button = &play.AddComponent<Button>();
    button->SetTargetGraphic(buttonImage);
    SceneObject& caption = UiFixture::Place(play, "Caption", {{0, 0}, {600, 220}});
    auto& text = caption.AddComponent<TextLabel>();
    text.SetText("PLAY");
    text.SetFontSize(100);
    // The caption covers the whole button. Were it a raycast target, it could take the press meant
    // for the button image.
    text.SetRaycastTarget(false);

    SceneObject& badge = UiFixture::Place(canvasObject, "Badge", {{60, 60}, {160, 160}});
    orangeImage = &badge.AddComponent<Image>();
    orangeImage->SetColor(kOrange);
}

void PresentScene::BuildMap(int renderers) {
    // Comes first because the lines below move the camera it creates. Its build scope has ended by
    // the time it returns, so the two scopes follow each other and do not nest.
    BuildShowcase();
    Scene::BuildScope build(scene);
    controller = AnimatorController::FromJson("Anims/Body", kBodyController);
    camera->GetTransform().SetPosition({0, 6, -9});
    camera->GetTransform().LookAt({0, 0, 12});
    render.Settings().fog = true;
    render.Settings().fogStartDistance = 20;
    render.Settings().fogEndDistance = 90;

    std::vector<Material*> palette;
    const Color colors[] = {{0.8f, 0.2f, 0.2f, 1}, {0.2f, 0.7f, 0.3f, 1}, {0.2f, 0.4f, 0.9f, 1},
                            {0.9f, 0.8f, 0.2f, 1}, {0.7f, 0.3f, 0.8f, 1}, {0.9f, 0.5f, 0.1f, 1},
                            {0.6f, 0.6f, 0.6f, 1}, {0.3f, 0.8f, 0.8f, 1}};
    for (const Color& c : colors) palette.push_back(&MakeMaterial(c));
    palette[3]->EnableKeyword("_EMISSION");
    palette[3]->SetColor(kEmissionColorProperty, {0.4f, 0.3f, 0, 1});
    Material& glass = MakeMaterial({0.6f, 0.9f, 1, 0.4f});
    glass.SetOverrideTag("RenderType", "Transparent");
    // Blends the glass over what is already drawn: at alpha 0.4 the result is 0.4 of the glass
    // colour and 0.6 of the background. Depth writes are off so that the glass does not hide
    // things drawn after it.
    glass.SetInt("_SrcBlend", static_cast<int>(BlendFactor::SrcAlpha));
    glass.SetInt("_DstBlend", static_cast<int>(BlendFactor::OneMinusSrcAlpha));
    glass.SetInt("_ZWrite", 0);
    glass.SetRenderQueue(kRenderQueueTransparent);
    Material& water = MakeMaterial({0.1f, 0.4f, 0.8f, 1}, "Water");
    Material& track = MakeMaterial({0.75f, 0.75f, 0.8f, 1});

    const PrimitiveType shapes[] = {PrimitiveType::Box, PrimitiveType::Cylinder, PrimitiveType::Sphere};
    AddMesh(scene, "Water", PrimitiveType::Plane, {0, -0.5f, 50}, {6, 1, 12}, water);
    // Counts the water as the first renderer. Each row then adds a track piece and up to three
    // props: for 400, 99 full rows bring the count to 397 and the last row adds a track piece and
    // two props. The showcase's three meshes and the runners' nine come on top, which makes 412.
    int made = 1;
    for (int z = 0; made < renderers; ++z) {
        AddMesh(scene, "Track", PrimitiveType::Box, {0, -0.25f, z * 2.0f}, {5, 0.5f, 2}, track);
        ++made;
        for (int k = 0; k < 3 && made < renderers; ++k, ++made) {
            const int i = z * 3 + k;
            // Props 0, 17, 34 and so on are glass, the others cycle through the eight palette
            // colours. As i is z * 3 + k, i % 3 equals k, and each column keeps one shape: boxes
            // at x = -2, cylinders at 0, spheres at 2.
            Material& m = i % 17 == 0 ? glass : *palette[static_cast<std::size_t>(i) % palette.size()];
            AddMesh(scene, "Prop", shapes[i % 3], {-2.0f + 2.0f * k, 0.5f, z * 2.0f}, {0.6f, 0.6f, 0.6f}, m);
        }
    }

    for (int i = 0; i < 4; ++i) AddPuff(scene, "Sparks", {(i % 2 ? 2.0f : -2.0f), 1.5f, 8.0f + i * 12}, kYellow, 60);
    SceneObject& beam = scene.CreateObject("Beam");
    auto& line = beam.AddComponent<LineRenderer>();
    line.SetPositions({{-1, 1, 3}, {0, 1.5f, 6}, {1, 1, 9}});
    line.SetWidth(0.3f, 0.1f);
    line.SetColors({1, 0.3f, 0.3f, 1}, {1, 1, 0.3f, 1});

    // Bodies with limbs that the animator poses, each with a world-space badge.
    for (int b = 0; b < 3; ++b) {
        SceneObject& body = scene.CreateObject("Runner");
        body.GetTransform().SetPosition({-2.0f + 2.0f * b, 0, 2});
        auto& animator = body.AddComponent<Animator>();
        animator.SetController(controller.get());
        Material& skin = *palette[static_cast<std::size_t>(b)];
        AddMesh(scene, "Body", PrimitiveType::Capsule, {0, 1, 0}, {0.5f, 0.4f, 0.5f}, skin, &body);
        AddMesh(scene, "LegL", PrimitiveType::Box, {-0.15f, 0.5f, 0}, {0.15f, 0.6f, 0.15f}, skin, &body);
        AddMesh(scene, "LegR", PrimitiveType::Box, {0.15f, 0.5f, 0}, {0.15f, 0.6f, 0.15f}, skin, &body);
        SceneObject& holder = scene.CreateObject("Badge", &body);
        holder.GetTransform().SetLocalPosition({0, 2, 0});
        // Shrinks the 120 by 60 canvas to 1.2 by 0.6 world units.
        holder.GetTransform().SetLocalScale({0.01f, 0.01f, 0.01f});
        holder.AddComponent<RectTransform>().SetSizeDelta({120, 60});
        holder.AddComponent<Canvas>().SetRenderMode(CanvasRenderMode::WorldSpace);
        SceneObject& levelText = UiFixture::Place(holder, "Level", {{0, 0}, {120, 60}});
        levelText.AddComponent<Image>().SetColor({0.9f, 0.2f, 0.2f, 1});
        SceneObject& digits = UiFixture::Place(holder, "Digits", {{0, 0}, {120, 60}});
        digits.AddComponent<TextLabel>().SetText("12");
    }
}

}  // namespace evo::test
