#pragma once
// Small component and asset types the content tests load, copy and dump, and
// the fixture content root they load from.

#include <filesystem>
#include <string>
#include <vector>

#include "engine/content/resources.h"
#include "engine/content/text_asset.h"
#include "engine/content/texture.h"
#include "engine/core/asset.h"
#include "engine/core/scene.h"
#include "engine/core/script.h"
#include "engine/core/transform.h"

namespace evo::content_test {

enum class Shade { Red, Green, Blue };

struct Burst {
    float time = 0;
    int count = 0;
    void Reflect(Reflector& r) {
        r.Field("time", time);
        r.Field("count", count);
    }
};

// A JSON asset type with a colour and a texture.
class Palette : public Asset {
    EVO_TYPE(Palette)

public:
    Color main;
    Ref<Texture> picture;
    void Reflect(Reflector& r) override {
        r.Field("main", main);
        r.Field("picture", picture);
    }
};

// Every hook a Probe ran, as "label.hook", in order.
std::vector<std::string>& Journal();

// A script with a field of every reflected kind; its hooks go to Journal().
class Probe : public Script {
    EVO_TYPE(Probe)

public:
    bool flag = false;
    int count = 0;
    float speed = 0;
    std::string label;
    Vec2 size{0, 0};
    Vec3 offset{0, 0, 0};
    Vec4 weights{0, 0, 0, 0};
    Quat turn{1, 0, 0, 0};
    Color tint;
    Shade shade = Shade::Red;
    std::vector<int> values;
    std::vector<Shade> shades;
    std::vector<bool> switches;
    std::vector<Burst> bursts;
    Burst main;
    Ref<SceneObject> target;
    Ref<Probe> buddy;
    Ref<Transform> spot;
    Ref<TextAsset> text;
    Ref<Texture> picture;
    Ref<Palette> palette;
    std::vector<Ref<SceneObject>> items;

    void Reflect(Reflector& r) override;
    void OnCreate() override { Journal().push_back(label + ".create"); }
    void OnEnable() override { Journal().push_back(label + ".enable"); }
    void OnFirstFrame() override { Journal().push_back(label + ".first"); }
};

// Registered to run its creation step before plain probes.
class EarlyProbe : public Probe {
    EVO_TYPE(EarlyProbe)
};

// Registered to run its creation step after plain probes.
class LateProbe : public Probe {
    EVO_TYPE(LateProbe)
};

// A plain component with one number.
class Marker : public Component {
    EVO_TYPE(Marker)

public:
    int id = 0;
    void Reflect(Reflector& r) override { r.Field("id", id); }
};

// A component type nobody registers (instantiate must refuse to copy it).
class Unregistered : public Component {
    EVO_TYPE(Unregistered)
};

inline constexpr int kEarlyOrder = -50;
inline constexpr int kLateOrder = 50;

// Registers the types above with the type and asset registries (idempotent).
void RegisterTestTypes();
// The committed fixture content root.
std::filesystem::path FixtureRoot();

// A scene serving `root`, with the test types registered and the journal cleared.
struct ContentScene {
    explicit ContentScene(const std::filesystem::path& root = FixtureRoot());
    Scene scene;
    Resources& resources;
};

}  // namespace evo::content_test

EVO_ENUM_NAMES(evo::content_test::Shade, "Red", "Green", "Blue");
