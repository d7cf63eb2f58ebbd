/*
 * Fills the registries that content is built from. RegisterAllTypes registers the asset types,
 * then calls the registration function of each engine and game area; InstantiateMapsFromContent
 * hands the map code the function it copies templates with. Both have to run before a scene is
 * loaded, and both game entry points call them in that order.
 */
#include "app/type_setup.h"

#include <span>

#include "core/core_types.h"
#include "core/map_instantiation.h"
#include "engine/anim/anim_types.h"
#include "engine/anim/animator_controller.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_types.h"
#include "engine/content/asset_types.h"
#include "engine/content/instantiate.h"
#include "engine/physics/physics_types.h"
#include "engine/render/glb_model.h"
#include "engine/render/material.h"
#include "engine/render/primitive_meshes.h"
#include "engine/render/render_types.h"
#include "engine/ui/ui_types.h"
#include "fight/fight_types.h"
#include "kit/kit_types.h"
#include "menus/menus_types.h"
#include "progression/progression_types.h"
#include "runner/runner_types.h"
#include "track/track_types.h"

namespace evo {

namespace {
void RegisterAssetTypes() {
    AssetTypes& assets = AssetTypes::Get();
    assets.RegisterJsonType<Material>();
    assets.RegisterJsonType<AnimatorController>();
    assets.RegisterFileLoader("wav", [](const std::string& file, std::string bytes) -> std::unique_ptr<Asset> {
        // Views the string's memory as unsigned bytes without a copy; the view is good only until
        // this loader returns, when bytes is destroyed.
        const std::span<const std::uint8_t> data(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
        return AudioClip::FromWav(file, data);
    });
    // The loader owns its bytes, so it can move them on instead of copying them.
    assets.RegisterFileLoader("glb", [](const std::string& file, std::string bytes) -> std::unique_ptr<Asset> {
        return GlbModel(file, std::move(bytes));
    });
    // A built-in is found by path and comes back as a plain pointer, where the file loaders return
    // an owning one.
    assets.RegisterBuiltIn("Primitives/", [](std::string_view path) -> Asset* { return FindPrimitiveMesh(path); });
}
}  // namespace

void RegisterAllTypes() {
    // Makes later calls do nothing. The flag is a plain bool without a lock, so two threads must
    // not make the first call together.
    static bool done = false;
    if (done) return;
    done = true;
    RegisterAssetTypes();
    RegisterPhysicsTypes();
    RegisterRenderTypes();
    RegisterAnimTypes();
    RegisterAudioTypes();
    RegisterUiTypes();
    RegisterCoreTypes();
    RegisterProgressionTypes();
    RegisterMenusTypes();
    RegisterRunnerTypes();
    RegisterTrackTypes();
    RegisterFightTypes();
    RegisterKitTypes();
}

void InstantiateMapsFromContent() {
    // The parent arrives as a reference, so a map is always instantiated under some object.
    SetMapInstantiator([](SceneObject& mapTemplate, SceneObject& parent) -> SceneObject& {
        return Instantiate(mapTemplate, &parent);
    });
}

}  // namespace evo
