#pragma once
// VfxManager: the effects toolkit. It holds the name-keyed lists of effect and
// decor templates, sprites and colours, two shared materials, and spawns
// effects. Scripts reach the one instance through Game's vfxManager.
//
// Lookups walk their list from the start and return the first record whose
// name matches exactly; a missing key is a content error (ContentError naming
// the list and the key), so the calling step stops and nothing is spawned.
// Spawned copies belong to their parent (trash, the map or the caller's
// transform); finished ones are played again by later spawns of the same
// template under the same parent instead of new copies (EffectPool).

#include <string>
#include <string_view>
#include <vector>

#include "core/qz_behaviour.h"
#include "engine/core/color.h"
#include "engine/core/math.h"
#include "track/effect_pool.h"
#include "track/vfx_dictionaries.h"

namespace evo {

class Material;
class ParticleSystem;
class SceneObject;
class Sprite;
class Transform;

class VfxManager : public QZBehaviour {
    EVO_TYPE(VfxManager)

public:
    // Ground material of the Dark environment mode.
    Ref<Material> darkMaterial;
    // Saw material used when the level asks for vibrant obstacles.
    Ref<Material> obstacleMaterial;
    // Effect and decor templates by name.
    std::vector<Dictionary> prefabs;
    // Sprites by name.
    std::vector<SpriteDictionary> sprites;
    // Colours by name.
    std::vector<ColorDictionary> colors;

    // The template of the first `prefabs` record named `name`.
    SceneObject& GetPrefab(std::string_view name) const;
    // The colour of the first `colors` record named `name`.
    Color GetColor(std::string_view name) const;
    // The sprite of the first `sprites` record named `name`.
    Ref<Sprite> GetSprite(std::string_view name) const;

    // A copy of `prefab` at a world pose under Game's trash, local scale (size, size, size).
    void PlayVfx(const SceneObject& prefab, const Vec3& position, const Quat& rotation, float size);
    // The same under `parent`.
    void PlayVfxCustomParent(const SceneObject& prefab, const Vec3& position, const Quat& rotation,
                             Transform& parent, float size);
    // PlayVfx of GetPrefab(name).
    void GetNPlayVfx(std::string_view name, const Vec3& position, const Quat& rotation, float size);
    // PlayVfxCustomParent of GetPrefab(name).
    void GetNPlayVfxCustomParent(std::string_view name, const Vec3& position, const Quat& rotation,
                                 Transform& parent, float size);
    // A copy under `parent` whose particle systems start in `color` (keeping each one's own alpha).
    void PlayVfxWithColor(const SceneObject& prefab, const Vec3& position, const Quat& rotation, float size,
                          const Color& color, Transform& parent);
    // PlayVfxWithColor, returning the copy.
    SceneObject& PlayVfxWithColorGM(const SceneObject& prefab, const Vec3& position, const Quat& rotation,
                                    float size, const Color& color, Transform& parent);
    // PlayVfxWithColor of GetPrefab(name).
    void GetNPlayVfxCustomParentWithColor(std::string_view name, const Vec3& position, const Quat& rotation,
                                          Transform& parent, const Color& color, float size);
    // A copy of `prefab` under `parent` at a world pose, keeping the template's
    // local scale: a finished copy played again, or a new one.
    SceneObject& PlayCopy(const SceneObject& prefab, const Vec3& position, const Quat& rotation, Transform& parent);
    // At a rebuild, once the trash is new: readies idle copies of every effect
    // template, as many as were ever in use at once and at least
    // kReadyPerTemplate, so the level's spawns make none.
    void ReadyCopies();
    // Copies readied of a template not played yet: a few of one effect often show at once.
    static constexpr std::size_t kReadyPerTemplate = 4;
    // Effect copies an anchor that effects play under has room for, made ready by
    // ReadyAnchor at a rebuild: the runner's anchors gather a burst of them at once.
    static constexpr std::size_t kReadyPerAnchor = 16;
    static void ReadyAnchor(Transform& anchor);
    // Copies readied of the template named `name` before any use: more than
    // kReadyPerTemplate for the effects that burst (a hero's charge is played at every
    // power-bar step, a floating text at every gate), so a first level spawns no copy.
    static std::size_t ReadyCountFor(std::string_view name);
    // A copy of `decor` under the current map, placed 50 units ahead on the map's local z; `size` is unused.
    void SpwanDecor(const SceneObject& decor, const Vec3& position, const Quat& rotation, float size);
    // Recolours every particle system of an effect: non-white start colours and the colour over lifetime.
    static void SetColorAll(SceneObject& prefabVFX, const Color& color);
    // Sets one particle system's start colour to `color` with its own alpha.
    static void SetColorMain(ParticleSystem& prefabVFX, const Color& color);

    // Editor values: the two materials and the three lists.
    void Reflect(Reflector& r) override;

private:
    // The copy, scaled, with no tint.
    SceneObject& Spawn(const SceneObject& prefab, const Vec3& position, const Quat& rotation, Transform& parent,
                       float size);

    EffectPool pool_;
};

}  // namespace evo
