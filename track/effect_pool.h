#pragma once
// EffectPool: copies of effect templates kept for reuse, so that spawning an
// effect in the middle of a level makes no new objects. Copies are kept per
// template; a copy is finished once it is hidden (a floating text after its
// rise, a copy readied in advance) or once none of its particle systems plays
// any more. Reusing one puts it where a new copy would be and in its state: at
// the end of the requested parent's children, with the template's scale and
// colours, its particle systems restarted and its scripts' first-frame step
// run again on the next frame.
//
// Copies always belong to their parent: those in the trash go with it at every
// rebuild, and Refill then readies hidden copies in the new trash, so that each
// template has as many as it ever had in use at once (or as were stocked).

#include <cstddef>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace evo {

class ParticleSystem;
class SceneObject;
class Transform;

class EffectPool {
public:
    // A copy of `prefab` under `parent` at a world pose with the template's
    // local scale: a finished copy played again, or a new one.
    SceneObject& Spawn(const SceneObject& prefab, Transform& parent, const Vec3& position, const Quat& rotation);
    // Asks for at least `count` copies of `prefab` to be readied at every Refill,
    // for templates whose use the pool has not seen yet.
    void Stock(const SceneObject& prefab, std::size_t count);
    // At a rebuild, once `trash` is new: tops every template up with hidden copies in it,
    // their particle pools sized.
    void Refill(Transform& trash);

private:
    struct Shelf {
        Ref<const SceneObject> prefab;
        std::vector<Ref<SceneObject>> copies;
        // The most copies in use at once, or the stocked count if higher.
        std::size_t mostInUse = 0;
    };

    Shelf& ShelfFor(const SceneObject& prefab);
    bool Finished(const SceneObject& copy);
    void Replay(SceneObject& copy, const SceneObject& prefab, Transform& parent, const Vec3& position,
                const Quat& rotation);
    // Drops copies that are gone or going.
    static void Prune(Shelf& shelf);

    std::vector<Shelf> shelves_;
    std::vector<ParticleSystem*> systems_;
    std::vector<ParticleSystem*> templateSystems_;
};

}  // namespace evo
