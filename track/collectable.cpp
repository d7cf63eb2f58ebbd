/*
 * Sets up a pickup's look once, then spins it and, when the magnet has caught it, moves it toward
 * the runner frame by frame. Bobbing is left to an endless tween that writes the position by
 * itself, so it has to end before the magnet takes over the same transform.
 */
#include "track/collectable.h"

#include "core/required.h"
#include "engine/core/scene.h"
#include "engine/render/mesh_renderer.h"
#include "engine/tween/tween_engine.h"
#include "runner/list_entry.h"
#include "track/magnet_pull.h"
#include "track/own_renderer.h"

namespace evo {

void Collectable::OnFirstFrame() {
    if (cubeMode) {
        // Effect looks go off before the cubes come on, so an object found in both lists ends up
        // shown.
        for (const Ref<SceneObject>& look : allVFX) Required(look, "allVFX[]").SetActive(false);
        for (const Ref<SceneObject>& cube : allCubes) {
            SceneObject& object = Required(cube, "allCubes[]");
            object.SetActive(true);
            Required(Ref<MeshRenderer>(object.GetComponent<MeshRenderer>()), "the cube's mesh renderer")
                .SetEnabled(true);
        }
    }
    if (canFloat) {
        Transform& t = GetTransform();
        // Bobbing runs between the position at the first frame and floatAltitude above it. One leg
        // takes floatDuartion seconds, so up and back takes twice that.
        floatTween_ = Tweens(GetScene())
                          .Move(t, t.Position() + kUp * floatAltitude, floatDuartion)
                          .SetEase(Ease::Linear)
                          .SetLoops(-1, LoopType::Yoyo);
    }
    SwitchOffOwnRenderer(Owner());
}

void Collectable::OnFrame() {
    const float dt = GetScene().Clock().DeltaTime();
    // Scaling by frame time keeps the speed independent of frame rate: 90 degrees per second over
    // 0.02 seconds turns 1.8 degrees.
    if (canRotate) GetTransform().Rotate({0, rotationSpeed * dt, 0});
    if (!pulledByMagnet) return;
    // The bobbing would put the pickup back on its path every frame, after the
    // homing step: a caught pickup stops bobbing where it is.
    floatTween_.Kill();
    PullTowardRunner(GetTransform(), dt);
}

void Collectable::Collect() { Owner().SetActive(false); }

void Collectable::SetUpSpecificHeroBonus(HeroType index) {
    // All looks are hidden first, so calling this again with another hero leaves one look showing.
    // An index of 2 picks the third entry.
    for (const Ref<SceneObject>& look : specificHeroBonus) Required(look, "specificHeroBonus[]").SetActive(false);
    const Ref<SceneObject>& chosen = ListEntry(specificHeroBonus, static_cast<std::size_t>(index), "specificHeroBonus");
    Required(chosen, "specificHeroBonus[]").SetActive(true);
}

void Collectable::Reflect(Reflector& r) {
    QZBehaviour::Reflect(r);
    r.Field("cubeMode", cubeMode);
    r.Field("allVFX", allVFX);
    r.Field("allCubes", allCubes);
    r.Field("canRotate", canRotate);
    r.Field("rotationSpeed", rotationSpeed);
    r.Field("canFloat", canFloat);
    r.Field("floatAltitude", floatAltitude);
    r.Field("floatDuartion", floatDuartion);
    r.Field("specificHeroBonus", specificHeroBonus);
    r.Field("pulledByMagnet", pulledByMagnet);
}

}  // namespace evo
