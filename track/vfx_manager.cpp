/*
 * Finds effect templates, colours and sprites by name and puts effect copies into the scene. The
 * play methods, by name or by template, all end in Spawn, which gets a copy from pool_ through
 * PlayCopy and then sets its scale; the coloured variants tint that copy afterwards. SpwanDecor
 * stands apart, as it instantiates directly under the map and bypasses the pool. ReadyCopies needs
 * Game's trash to exist already, because the pool is refilled there.
 */
#include "track/vfx_manager.h"

#include <algorithm>

#include "core/game.h"
#include "core/map.h"
#include "core/required.h"
#include "engine/content/instantiate.h"
#include "engine/render/material.h"
#include "engine/render/particle_system.h"

namespace evo {

namespace {

// The first record named `name`; a missing key is a content error.
template <class Record>
const Record& FindRecord(const std::vector<Record>& list, std::string_view name, const char* listName) {
    auto found = std::find_if(list.begin(), list.end(), [name](const Record& r) { return r.name == name; });
    if (found == list.end()) {
        throw ContentError(std::string("VfxManager.") + listName + " holds no entry named '" + std::string(name) + "'");
    }
    // The reference points into the caller's vector, so it must not be kept across a change to
    // that list.
    return *found;
}

std::vector<ParticleSystem*> ParticleSystemsOf(SceneObject& object) {
    std::vector<ParticleSystem*> systems;
    object.GetComponentsInChildren<ParticleSystem>(systems, false);
    return systems;
}

// Looked up afresh on each call, because a rebuild brings a new trash and a kept reference would
// go stale.
Transform& Trash() { return Required(Required(QZBehaviour::GAME, "GAME").trash, "GAME.trash"); }

}  // namespace

SceneObject& VfxManager::GetPrefab(std::string_view name) const {
    const Dictionary& record = FindRecord(prefabs, name, "prefabs");
    // The message is built only when it is needed: lookups happen mid-level.
    if (SceneObject* prefab = record.prefab.Get()) return *prefab;
    return Required(record.prefab, "VfxManager.prefabs['" + record.name + "'].prefab");
}

Color VfxManager::GetColor(std::string_view name) const { return FindRecord(colors, name, "colors").color; }

Ref<Sprite> VfxManager::GetSprite(std::string_view name) const { return FindRecord(sprites, name, "sprites").sprite; }

SceneObject& VfxManager::PlayCopy(const SceneObject& prefab, const Vec3& position, const Quat& rotation,
                                  Transform& parent) {
    return pool_.Spawn(prefab, parent, position, rotation);
}

void VfxManager::ReadyAnchor(Transform& anchor) { anchor.Owner().ReserveChildren(kReadyPerAnchor); }

std::size_t VfxManager::ReadyCountFor(std::string_view name) {
    struct Burst {
        std::string_view name;
        std::size_t copies;
    };
    // The most copies seen at once in a bot's twenty levels, with a little room.
    static constexpr Burst kBursts[] = {{"IceGirlCharge", 14}, {"SurferCharge", 14}, {"FloatingText", 8}};
    // Names must match exactly. "IceGirlCharge" gives max(14, 4) = 14, while a name not in the
    // table falls through to 4. The max keeps a small table entry from going below the common
    // minimum.
    for (const Burst& burst : kBursts) {
        if (burst.name == name) return std::max(burst.copies, kReadyPerTemplate);
    }
    return kReadyPerTemplate;
}

void VfxManager::ReadyCopies() {
    // Each template's count is handed to the pool first, then a single Refill covers them all. A
    // record with no prefab is skipped here, whereas GetPrefab demands one.
    for (const Dictionary& record : prefabs) {
        if (const SceneObject* prefab = record.prefab.Get()) pool_.Stock(*prefab, ReadyCountFor(record.name));
    }
    pool_.Refill(Trash());
}

SceneObject& VfxManager::Spawn(const SceneObject& prefab, const Vec3& position, const Quat& rotation,
                               Transform& parent, float size) {
    SceneObject& copy = PlayCopy(prefab, position, rotation, parent);
    // This replaces the template's local scale and does not multiply it: a template scaled 2 and
    // spawned with size 3 ends at 3. The parent's scale still affects the size seen in the world.
    copy.GetTransform().SetLocalScale(Vec3(size));
    return copy;
}

void VfxManager::PlayVfx(const SceneObject& prefab, const Vec3& position, const Quat& rotation, float size) {
    Spawn(prefab, position, rotation, Trash(), size);
}

void VfxManager::PlayVfxCustomParent(const SceneObject& prefab, const Vec3& position, const Quat& rotation,
                                     Transform& parent, float size) {
    Spawn(prefab, position, rotation, parent, size);
}

void VfxManager::GetNPlayVfx(std::string_view name, const Vec3& position, const Quat& rotation, float size) {
    PlayVfx(GetPrefab(name), position, rotation, size);
}

void VfxManager::GetNPlayVfxCustomParent(std::string_view name, const Vec3& position, const Quat& rotation,
                                         Transform& parent, float size) {
    PlayVfxCustomParent(GetPrefab(name), position, rotation, parent, size);
}

void VfxManager::PlayVfxWithColor(const SceneObject& prefab, const Vec3& position, const Quat& rotation, float size,
                                  const Color& color, Transform& parent) {
    PlayVfxWithColorGM(prefab, position, rotation, size, color, parent);
}

SceneObject& VfxManager::PlayVfxWithColorGM(const SceneObject& prefab, const Vec3& position, const Quat& rotation,
                                            float size, const Color& color, Transform& parent) {
    SceneObject& copy = Spawn(prefab, position, rotation, parent, size);
    // The tint goes on the spawned copy, so the template keeps its own colours. An effect without
    // particle systems is simply returned untinted.
    for (ParticleSystem* system : ParticleSystemsOf(copy)) SetColorMain(*system, color);
    return copy;
}

void VfxManager::GetNPlayVfxCustomParentWithColor(std::string_view name, const Vec3& position, const Quat& rotation,
                                                  Transform& parent, const Color& color, float size) {
    PlayVfxWithColor(GetPrefab(name), position, rotation, size, color, parent);
}

void VfxManager::SpwanDecor(const SceneObject& decor, const Vec3& position, const Quat& rotation, float size) {
    (void)size;
    Map& map = Required(Required(GAME, "GAME").map, "GAME.map");
    SceneObject& copy = Instantiate(decor, &map.Owner(), position, rotation);
    // Setting the local position overrides the world position given to Instantiate, so only the
    // rotation of the passed pose remains in effect.
    copy.GetTransform().SetLocalPosition({0, 0, 50});
}

void VfxManager::SetColorAll(SceneObject& prefabVFX, const Color& color) {
    for (ParticleSystem* system : ParticleSystemsOf(prefabVFX)) {
        ParticleMainModule& main = system->Main();
        // White is compared at the system's own alpha, so only the RGB part decides. A start of
        // (1, 1, 1, 0.5) stays white, while (1, 0, 0, 0.5) recoloured blue becomes (0, 0, 1, 0.5).
        if (main.startColor != Color::White().WithAlpha(main.startColor.a)) {
            main.startColor = color.WithAlpha(main.startColor.a);
        }
        Gradient& gradient = system->ColorOverLifetime().color;
        // Runs even when the start colour was left white. Each key gets the same colour, so a
        // gradient of several hues becomes a single one.
        for (GradientColorKey& key : gradient.colorKeys) key.color = color;
    }
}

// Unlike SetColorAll, this also replaces a white start colour and leaves the colour over lifetime
// alone.
void VfxManager::SetColorMain(ParticleSystem& prefabVFX, const Color& color) {
    Color& start = prefabVFX.Main().startColor;
    start = color.WithAlpha(start.a);
}

void VfxManager::Reflect(Reflector& r) {
    QZBehaviour::Reflect(r);
    r.Field("darkMaterial", darkMaterial);
    r.Field("obstacleMaterial", obstacleMaterial);
    r.Field("prefabs", prefabs);
    r.Field("sprites", sprites);
    r.Field("colors", colors);
}

}  // namespace evo
