#pragma once
// PhysicsWorld: the scene's physics, run as a SceneSystem in every fixed step.
//
// One step, in order:
//   1. Kinematic bodies go where MovePosition / MoveRotation asked.
//   2. Colliders whose transform or settings changed are picked up and moved in
//      place in the grid of static and kinematic colliders.
//   3. Dynamic bodies integrate gravity, forces and pending moves, moving in
//      sub-steps short enough not to pass through a wall, and are pushed back out
//      of static and kinematic colliders (sideways first, then along gravity, so a
//      body crossing the seam between two floor boxes is not caught on it).
//   4. Overlapping dynamic bodies are pushed apart, pair by pair in the order of
//      their colliders, found through a grid of their own that follows each push;
//      a body resting on a supported one counts as supported, so a pile settles
//      instead of jittering apart.
//   5. Bodies write their pose back to their transforms; calm ones fall asleep.
//   6. Trigger pairs are updated for what moved, and each new pair is told once:
//      a pair is a trigger and anything with a body, or two colliders of which one
//      is a trigger and one has a body (never two colliders of the same body).
//      Both sides hear OnTriggerEnter(other): the scripts on the collider's object
//      and, when the collider is a child of its body, the scripts on the body's
//      object too. A pair that separates and meets again is a new entry.
// Nothing in a step allocates once its buffers have grown to the scene's size.

#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/scene_system.h"
#include "engine/physics/raycast_hit.h"
#include "engine/physics/box_grid.h"
#include "engine/physics/world_shape.h"

namespace evo {

class Collider;
class RigidBody;
class Transform;

class PhysicsWorld final : public SceneSystem {
public:
    PhysicsWorld() = default;
    ~PhysicsWorld() override;
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // The scene's world, added to the scene on first use.
    static PhysicsWorld& Of(Scene& scene);

    // Acceleration of bodies that use gravity; (0, -9.81, 0) by default.
    Vec3 Gravity() const { return gravity_; }
    void SetGravity(const Vec3& gravity) {
        gravity_ = gravity;
        up_ = UpAgainst(gravity);
    }

    // One simulation step of `dt` seconds (the scene calls it every fixed step).
    void OnFixedStep(Scene& scene, float dt) override;

    // The nearest collider the ray meets within `maxDistance`; colliders the ray
    // starts inside are not hit.
    bool Raycast(const Vec3& origin, const Vec3& direction, float maxDistance, RaycastHit& hit,
                 bool includeTriggers = true);
    // Writes the colliders overlapping the sphere into `results`, at most its size,
    // and returns how many it wrote.
    std::size_t OverlapSphere(const Vec3& center, float radius, std::span<Collider*> results,
                              bool includeTriggers = true);

    // Live colliders and bodies taking part.
    std::size_t ColliderCount() const { return proxies_.size() - freeProxies_.size(); }
    std::size_t BodyCount() const { return bodies_.size(); }
    // Changes whenever a body joins or leaves (colliders cache their body under it).
    std::uint64_t BodyVersion() const { return bodyVersion_; }

private:
    friend class Collider;
    friend class RigidBody;

    // The world's copy of one live collider.
    struct Proxy {
        Collider* collider = nullptr;  // nullptr: a free slot
        RigidBody* body = nullptr;
        WorldShape shape;
        Bounds bounds;
        bool trigger = false;
        bool fixed = true;   // static or kinematic: filed in the fixed grid, else in the movers' grid
        bool dirty = false;  // moved or changed since the last trigger update
        // The separation round in which this mover last met no other (0: none yet).
        std::uint64_t aloneInRound = 0;
    };
    // What Sync looks at for each proxy, kept apart from the proxies so that a scan
    // of a big map reads little.
    struct Watch {
        const Transform* transform = nullptr;  // nullptr: a free slot
        std::uint32_t version = 0;             // of the transform, when the proxy was refreshed
        bool changed = false;                  // the collider's settings changed since
    };
    struct TriggerEntry {
        ObjectHandle a;
        ObjectHandle b;
    };

    void Add(Collider& collider);
    void Remove(Collider& collider);
    // The collider's settings changed: Sync refreshes its proxy.
    void SettingsChanged(std::uint32_t id) { watches_[id].changed = true; }
    void Add(RigidBody& body);
    void Remove(RigidBody& body);

    // Brings the proxies, body lists and grid up to date with the scene.
    void Sync();
    void RefreshProxy(std::uint32_t id);
    void RebuildLists();
    // Sizes the per-proxy lists for proxies_.size() proxies.
    void MakeRoomForProxies();
    // Files the proxy's box in the grid it belongs to now (none once it is free).
    void File(std::uint32_t id);
    void MarkDirty(std::uint32_t id);
    void WakeBodiesNear(const Bounds& bounds);

    void MoveKinematicBodies();
    void Integrate(RigidBody& body, float dt);
    void MoveAndResolve(RigidBody& body, const Vec3& move);
    void ResolveAgainstFixed(RigidBody& body, const Vec3& motion);
    // Moves the body's proxies along; the movers' grid is filed by the caller when it needs it.
    void Translate(RigidBody& body, const Vec3& delta);
    void SeparateDynamicBodies();
    void SeparateFrom(std::uint32_t id);
    void WriteBack();
    void UpdateSleep();

    void UpdateTriggers();
    void DeliverTriggers(Scene& scene);
    void TellSide(Scene& scene, Collider& self, Collider& other);
    bool Pairable(const Proxy& a, const Proxy& b) const;
    // Calls visit(id) for every live proxy of `fixed` (one of the fixed grids) and
    // of the movers whose box meets `box`: the fixed ones in grid order, then the
    // dynamic ones by ascending id.
    template <class F>
    void ForEachCandidate(const BoxGrid& fixed, const Bounds& box, F&& visit);

    // The unit vector against `gravity` (up when there is none).
    static Vec3 UpAgainst(const Vec3& gravity);

    Vec3 gravity_{0, -9.81f, 0};
    // UpAgainst(gravity_), kept with it.
    Vec3 up_ = UpAgainst(gravity_);
    std::vector<Proxy> proxies_;
    std::vector<Watch> watches_;  // by proxy id
    std::vector<std::uint32_t> freeProxies_;
    std::vector<RigidBody*> bodies_;
    std::vector<std::uint32_t> movers_;  // proxies of dynamic bodies
    std::vector<std::uint32_t> dirty_;
    std::vector<std::uint32_t> candidates_;
    std::vector<std::uint32_t> moverHits_;
    std::vector<RigidBody*> pushed_;
    BoxGrid fixedGrid_;
    // The fixed proxies that have a body (kinematic ones): all a bodiless trigger can pair with there.
    BoxGrid kinematicGrid_;
    BoxGrid moverGrid_;
    // Sorted pair keys (lower proxy id in the high half) of overlapping trigger pairs.
    std::vector<std::uint64_t> pairs_;
    std::vector<std::uint64_t> keptPairs_;
    std::vector<std::uint64_t> freshPairs_;
    std::vector<std::uint64_t> mergedPairs_;
    std::vector<TriggerEntry> entries_;
    std::uint64_t bodyVersion_ = 1;
    // Bodies of this world asleep now (RigidBody counts them), so waking costs nothing when none is.
    std::size_t sleepers_ = 0;
    // Changes at the start of separating and with every push: while it holds, the
    // movers' boxes are where they were.
    std::uint64_t separationRound_ = 0;
    bool linksDirty_ = false;
    bool listsDirty_ = false;
};

}  // namespace evo
