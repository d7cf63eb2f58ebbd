/*
 * Backs the content tests with one shared call journal, the reflected field lists and a scene
 * wired to a fixture folder. Building a ContentScene adds the resource system, registers the
 * component and asset types by name and empties the journal, so hooks recorded afterwards belong
 * to that scene alone.
 */
#include "tests/engine/content/test_components.h"

#include "engine/content/asset_types.h"
#include "engine/core/type_registry.h"

namespace evo::content_test {

std::vector<std::string>& Journal() {
    static std::vector<std::string> journal;
    return journal;
}

void Probe::Reflect(Reflector& r) {
    Script::Reflect(r);
    r.Field("flag", flag);
    r.Field("count", count);
    r.Field("speed", speed);
    r.Field("label", label);
    r.Field("size", size);
    r.Field("offset", offset);
    r.Field("weights", weights);
    r.Field("turn", turn);
    r.Field("tint", tint);
    r.Field("shade", shade);
    r.Field("values", values);
    r.Field("shades", shades);
    r.Field("switches", switches);
    r.Field("bursts", bursts);
    r.Field("main", main);
    r.Field("target", target);
    r.Field("buddy", buddy);
    r.Field("spot", spot);
    r.Field("text", text);
    r.Field("picture", picture);
    r.Field("palette", palette);
    r.Field("items", items);
}

void RegisterTestTypes() {
    TypeRegistry& types = TypeRegistry::Get();
    types.Register<Probe>();
    // The order numbers, -50 and 50, bracket the plain probes, which are registered without one.
    types.Register<EarlyProbe>(kEarlyOrder);
    types.Register<LateProbe>(kLateOrder);
    types.Register<Marker>();
    AssetTypes::Get().RegisterJsonType<Palette>();
}

// The scene member is declared before the resources reference, so it already exists when the
// initializer adds the system to it.
ContentScene::ContentScene(const std::filesystem::path& root) : resources(scene.AddSystem<Resources>(scene, root)) {
    RegisterTestTypes();
    Journal().clear();
}

std::filesystem::path FixtureRoot() { return std::filesystem::path(EVO_TEST_DIR) / "fixtures"; }

}  // namespace evo::content_test
