#include "engine/physics/physics_world.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <iterator>
#include <limits>

#include "engine/core/scene.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/shape_contact.h"
#include "engine/physics/shape_raycast.h"

namespace evo {

namespace {

// Trigger pairs a proxy is given room for: a runner touches a handful of things at once.
constexpr std::size_t kPairsPerProxy = 4;

// No proxy: above every id.
constexpr std::uint32_t kNoProxy = 0xffffffffu;

// Grows `list` ahead of need (doubling), so that the step's lists never grow mid-level.
template <class T>
void MakeRoom(std::vector<T>& list, std::size_t needed) {
    if (list.capacity() < needed) list.reserve(2 * needed);
}

// Bodies are pushed this far clear of what they touch, so the next sideways move
// starts from outside and only a real overlap counts as a contact.
constexpr float kSkin = 1e-4f;
// Trigger pairs hold within this gap, so a body resting on a trigger's surface
// stays inside it instead of entering again every step.
constexpr float kTriggerMargin = 0.01f;
constexpr int kMaxSubsteps = 16;
constexpr int kResolveIterations = 4;
constexpr int kSeparationIterations = 2;
constexpr float kFriction = 0.6f;
// Spin kept per step of contact: a tumbling brick stops rolling once it lands.
constexpr float kContactSpin = 0.9f;
// A contact normal this close to "up" means the body is standing on something.
constexpr float kSupportCosine = 0.7f;
constexpr float kSleepSpeed = 0.1f;
constexpr int kSleepSteps = 25;
// A sleeping body hit faster than this wakes up; slower, it holds like the ground.
constexpr float kWakeSpeed = 0.5f;

std::uint64_t PairKey(std::uint32_t a, std::uint32_t b) {
    const std::uint32_t lo = std::min(a, b);
    const std::uint32_t hi = std::max(a, b);
    return (std::uint64_t(lo) << 32) | hi;
}

std::uint32_t PairLow(std::uint64_t key) { return std::uint32_t(key >> 32); }
std::uint32_t PairHigh(std::uint64_t key) { return std::uint32_t(key & 0xffffffffu); }

// Whether the ray meets the box within maxDistance (a cheap test before the exact one).
bool RayMeetsBounds(const Bounds& b, const Vec3& origin, const Vec3& direction, float maxDistance) {
    float enter = 0;
    float exit = maxDistance;
    for (int i = 0; i < 3; ++i) {
        if (std::abs(direction[i]) < 1e-9f) {
            if (origin[i] < b.min[i] || origin[i] > b.max[i]) return false;
            continue;
        }
        float t0 = (b.min[i] - origin[i]) / direction[i];
        float t1 = (b.max[i] - origin[i]) / direction[i];
        if (t0 > t1) std::swap(t0, t1);
        enter = std::max(enter, t0);
        exit = std::min(exit, t1);
        if (enter > exit) return false;
    }
    return true;
}

}  // namespace

PhysicsWorld::~PhysicsWorld() {
    // The scene frees its objects before its systems; this only guards a world
    // that is dropped on its own.
    for (Proxy& p : proxies_) {
        if (p.collider != nullptr) p.collider->world_ = nullptr;
    }
    for (RigidBody* body : bodies_) body->world_ = nullptr;
}

PhysicsWorld& PhysicsWorld::Of(Scene& scene) {
    if (PhysicsWorld* world = scene.FindSystem<PhysicsWorld>()) return *world;
    return scene.AddSystem<PhysicsWorld>();
}

Vec3 PhysicsWorld::UpAgainst(const Vec3& gravity) {
    const float length = glm::length(gravity);
    return length > 1e-6f ? -gravity / length : kUp;
}

// ---------------------------------------------------------------- registration

void PhysicsWorld::Add(Collider& collider) {
    std::uint32_t id;
    if (!freeProxies_.empty()) {
        id = freeProxies_.back();
        freeProxies_.pop_back();
    } else {
        id = static_cast<std::uint32_t>(proxies_.size());
        proxies_.emplace_back();
        watches_.emplace_back();
        MakeRoomForProxies();
    }
    collider.world_ = this;
    collider.proxy_ = id;
    Proxy& p = proxies_[id];
    p = Proxy{};
    p.collider = &collider;
    p.body = collider.AttachedRigidBody();
    p.fixed = p.body == nullptr || p.body->IsKinematic();
    RefreshProxy(id);
    listsDirty_ = true;
}

void PhysicsWorld::MakeRoomForProxies() {
    const std::size_t count = proxies_.size();
    // A move gathers each fixed proxy at most once: sized here, the step never grows it.
    candidates_.reserve(count);
    for (auto* list : {&freeProxies_, &movers_, &dirty_, &moverHits_}) MakeRoom(*list, count);
    for (BoxGrid* grid : {&fixedGrid_, &kinematicGrid_, &moverGrid_}) grid->Reserve(count);
    for (auto* list : {&pairs_, &keptPairs_, &freshPairs_, &mergedPairs_}) MakeRoom(*list, count * kPairsPerProxy);
    MakeRoom(entries_, count * kPairsPerProxy);
}

void PhysicsWorld::Remove(Collider& collider) {
    const std::uint32_t id = collider.proxy_;
    Proxy& p = proxies_[id];
    // Whatever rested on it must fall again.
    WakeBodiesNear(p.bounds);
    std::erase_if(pairs_, [id](std::uint64_t key) { return PairLow(key) == id || PairHigh(key) == id; });
    if (p.dirty) std::erase(dirty_, id);
    p = Proxy{};
    watches_[id] = Watch{};
    File(id);
    freeProxies_.push_back(id);
    collider.world_ = nullptr;
    listsDirty_ = true;
}

void PhysicsWorld::Add(RigidBody& body) {
    body.WakeUp();
    body.world_ = this;
    body.kinematicSeen_ = body.isKinematic_;
    bodies_.push_back(&body);
    // Every body may be pushed in one step: the list of pushed ones never grows mid-level.
    MakeRoom(pushed_, bodies_.size());
    MakeRoom(body.proxies_, RigidBody::kCollidersReady);
    ++bodyVersion_;
    linksDirty_ = true;
}

void PhysicsWorld::Remove(RigidBody& body) {
    if (body.sleeping_) --sleepers_;
    std::erase(bodies_, &body);
    std::erase(pushed_, &body);
    body.world_ = nullptr;
    body.proxies_.clear();
    ++bodyVersion_;
    // Its colliders become static (or join a body above) until relinked.
    for (Proxy& p : proxies_) {
        if (p.body == &body) p.body = nullptr;
    }
    linksDirty_ = true;
}

// ---------------------------------------------------------------- sync

void PhysicsWorld::MarkDirty(std::uint32_t id) {
    Proxy& p = proxies_[id];
    if (p.dirty) return;
    p.dirty = true;
    dirty_.push_back(id);
}

void PhysicsWorld::RefreshProxy(std::uint32_t id) {
    Proxy& p = proxies_[id];
    const Collider& c = *p.collider;
    p.shape = c.ComputeWorldShape();
    p.bounds = p.shape.WorldBounds();
    const Transform& transform = c.GetTransform();
    watches_[id] = {&transform, transform.Version(), false};
    p.trigger = c.IsTrigger();
    File(id);
    MarkDirty(id);
}

void PhysicsWorld::File(std::uint32_t id) {
    const Proxy& p = proxies_[id];
    const bool live = p.collider != nullptr;
    auto fileIn = [&](BoxGrid& grid, bool belongs) {
        if (belongs) {
            grid.Set(id, p.bounds);
        } else {
            grid.Erase(id);
        }
    };
    fileIn(fixedGrid_, live && p.fixed);
    fileIn(kinematicGrid_, live && p.fixed && p.body != nullptr);
    fileIn(moverGrid_, live && !p.fixed);
}

void PhysicsWorld::WakeBodiesNear(const Bounds& bounds) {
    if (sleepers_ == 0) return;
    const Bounds reach = bounds.Expanded(kTriggerMargin);
    for (RigidBody* body : bodies_) {
        if (!body->sleeping_) continue;
        for (std::uint32_t id : body->proxies_) {
            if (proxies_[id].bounds.Intersects(reach)) {
                body->WakeUp();
                break;
            }
        }
    }
}

void PhysicsWorld::Sync() {
    if (linksDirty_) {
        linksDirty_ = false;
        for (std::uint32_t id = 0; id < proxies_.size(); ++id) {
            Proxy& p = proxies_[id];
            if (p.collider == nullptr) continue;
            RigidBody* body = p.collider->AttachedRigidBody();
            if (body != p.body) {
                p.body = body;
                MarkDirty(id);
            }
        }
        listsDirty_ = true;
    }
    for (std::uint32_t id = 0; id < watches_.size(); ++id) {
        const Watch& w = watches_[id];
        if (w.transform == nullptr) continue;
        const bool moved = w.transform->Version() != w.version;
        if (!moved && !w.changed) continue;
        Proxy& p = proxies_[id];
        const Collider& c = *p.collider;
        const Bounds before = p.bounds;
        if (moved) {
            // A move from outside the step may also be a re-parenting.
            RigidBody* body = c.AttachedRigidBody();
            if (body != p.body) {
                p.body = body;
                listsDirty_ = true;
            }
            if (p.body != nullptr) p.body->WakeUp();
        }
        RefreshProxy(id);
        if (p.fixed) WakeBodiesNear(before.Union(p.bounds));
    }
    for (RigidBody* body : bodies_) {
        if (body->kinematicSeen_ != body->isKinematic_) {
            body->kinematicSeen_ = body->isKinematic_;
            listsDirty_ = true;
        }
    }
    if (listsDirty_) RebuildLists();
}

void PhysicsWorld::RebuildLists() {
    listsDirty_ = false;
    for (RigidBody* body : bodies_) body->proxies_.clear();
    movers_.clear();
    for (std::uint32_t id = 0; id < proxies_.size(); ++id) {
        Proxy& p = proxies_[id];
        if (p.collider == nullptr) continue;
        const bool fixed = p.body == nullptr || p.body->isKinematic_;
        if (fixed != p.fixed) {
            p.fixed = fixed;
            MarkDirty(id);
        }
        // Bodies joined and left since the proxies were filed.
        if (fixed != fixedGrid_.Contains(id) || (fixed && (p.body != nullptr) != kinematicGrid_.Contains(id))) File(id);
        if (p.body != nullptr) p.body->proxies_.push_back(id);
        if (!fixed) movers_.push_back(id);
    }
}

template <class F>
void PhysicsWorld::ForEachCandidate(const BoxGrid& fixed, const Bounds& box, F&& visit) {
    const BoxGrid::Probe probe(box);
    fixed.Query(probe, visit);
    moverHits_.clear();
    moverGrid_.Query(probe, [&](std::uint32_t id) { moverHits_.push_back(id); });
    std::sort(moverHits_.begin(), moverHits_.end());
    for (std::uint32_t id : moverHits_) visit(id);
}

// ---------------------------------------------------------------- step

void PhysicsWorld::OnFixedStep(Scene& scene, float dt) {
    MoveKinematicBodies();
    Sync();
    for (RigidBody* body : bodies_) {
        if (!body->isKinematic_) Integrate(*body, dt);
    }
    SeparateDynamicBodies();
    WriteBack();
    UpdateSleep();
    UpdateTriggers();
    DeliverTriggers(scene);
}

void PhysicsWorld::MoveKinematicBodies() {
    for (RigidBody* body : bodies_) {
        if (!body->isKinematic_) continue;
        Transform& t = body->GetTransform();
        if (body->hasRotationTarget_) t.SetRotation(body->rotationTarget_);
        if (body->hasMoveTarget_) t.SetPosition(body->moveTarget_);
        body->ClearPending();
    }
}

void PhysicsWorld::Integrate(RigidBody& body, float dt) {
    Transform& t = body.GetTransform();
    body.stepPosition_ = t.Position();
    body.movedThisStep_ = false;
    // A sleeper rests on something: what stands on it is supported too.
    body.supported_ = body.sleeping_;
    if (body.sleeping_) return;

    bool turned = body.hasRotationTarget_;
    Quat rotation = body.hasRotationTarget_ ? body.rotationTarget_ : t.Rotation();
    Vec3 spin = body.freezeRotation_.Apply(body.angularVelocity_) / (1 + std::max(body.angularDrag_, 0.0f) * dt);
    if (!body.hasRotationTarget_ && glm::dot(spin, spin) > 0) {
        rotation = glm::normalize(rotation + Quat(0, spin.x, spin.y, spin.z) * rotation * (0.5f * dt));
        turned = true;
    }
    body.angularVelocity_ = spin;
    if (turned) {
        t.SetRotation(rotation);
        for (std::uint32_t id : body.proxies_) {
            Proxy& p = proxies_[id];
            p.shape = p.collider->ComputeWorldShape();
            p.bounds = p.shape.WorldBounds();
        }
        body.movedThisStep_ = true;
    }

    Vec3 velocity = body.velocity_ + body.pendingVelocityChange_ +
                    ((body.useGravity_ ? gravity_ : Vec3(0)) + body.pendingAcceleration_) * dt;
    velocity = body.freezePosition_.Apply(velocity / (1 + std::max(body.drag_, 0.0f) * dt));
    body.velocity_ = velocity;
    Vec3 move = velocity * dt;
    if (body.hasMoveTarget_) move += body.moveTarget_ - body.stepPosition_;
    body.ClearPending();
    if (glm::dot(move, move) > 0) {
        MoveAndResolve(body, move);
        body.movedThisStep_ = true;
    }
}

void PhysicsWorld::Translate(RigidBody& body, const Vec3& delta) {
    body.stepPosition_ += delta;
    for (std::uint32_t id : body.proxies_) {
        Proxy& p = proxies_[id];
        p.shape.Translate(delta);
        p.bounds.min += delta;
        p.bounds.max += delta;
    }
}

void PhysicsWorld::MoveAndResolve(RigidBody& body, const Vec3& move) {
    float thickness = std::numeric_limits<float>::max();
    Bounds reach;
    bool solid = false;
    for (std::uint32_t id : body.proxies_) {
        const Proxy& p = proxies_[id];
        if (p.trigger) continue;
        thickness = std::min(thickness, p.shape.Thickness());
        reach = solid ? reach.Union(p.bounds) : p.bounds;
        solid = true;
    }
    if (!solid) {
        Translate(body, move);
        return;
    }
    // What the body may touch on the way, gathered once for every sub-step.
    const float distance = glm::length(move);
    candidates_.clear();
    fixedGrid_.Query(reach.Expanded(distance + kSkin), [&](std::uint32_t id) {
        const Proxy& c = proxies_[id];
        if (!c.trigger && c.body != &body) candidates_.push_back(id);
    });
    const Vec3 along = up_ * glm::dot(move, up_);
    const Vec3 across = move - along;
    const float stepLength = std::max(thickness, 0.01f) * 0.5f;
    const int steps = std::clamp(static_cast<int>(std::ceil(distance / stepLength)), 1, kMaxSubsteps);
    const Vec3 acrossStep = across / float(steps);
    const Vec3 alongStep = along / float(steps);
    for (int i = 0; i < steps; ++i) {
        if (glm::dot(acrossStep, acrossStep) > 0) {
            Translate(body, acrossStep);
            ResolveAgainstFixed(body, acrossStep);
        }
        if (glm::dot(alongStep, alongStep) > 0) {
            Translate(body, alongStep);
            ResolveAgainstFixed(body, alongStep);
        }
    }
}

void PhysicsWorld::ResolveAgainstFixed(RigidBody& body, const Vec3& motion) {
    for (int iteration = 0; iteration < kResolveIterations; ++iteration) {
        bool touched = false;
        for (std::uint32_t id : body.proxies_) {
            if (proxies_[id].trigger) continue;
            for (std::uint32_t other : candidates_) {
                const Proxy& p = proxies_[id];
                const Proxy& c = proxies_[other];
                if (!p.bounds.Intersects(c.bounds)) continue;
                ShapeContact contact;
                if (!FindContact(p.shape, c.shape, motion, 0, contact) || contact.depth <= 0) continue;
                Translate(body, body.freezePosition_.Apply(contact.normal * (contact.depth + kSkin)));
                Vec3& v = body.velocity_;
                const float approach = glm::dot(v, contact.normal);
                if (approach < 0) {
                    const Vec3 normalPart = contact.normal * approach;
                    const Vec3 tangent = v - normalPart;
                    const float slide = glm::length(tangent);
                    const float grip = kFriction * -approach;
                    v = slide > grip ? tangent * (1 - grip / slide) : Vec3(0);
                }
                body.angularVelocity_ *= kContactSpin;
                if (glm::dot(contact.normal, up_) > kSupportCosine) body.supported_ = true;
                touched = true;
            }
        }
        if (!touched) break;
    }
}

void PhysicsWorld::SeparateDynamicBodies() {
    pushed_.clear();
    // Moves in the integration left the movers' grid behind; the pushes below keep it up.
    for (std::uint32_t id : movers_) File(id);
    ++separationRound_;
    for (int iteration = 0; iteration < kSeparationIterations; ++iteration) {
        for (std::uint32_t id : movers_) SeparateFrom(id);
    }
    // A body pushed by another must not end up inside the floor.
    for (RigidBody* body : pushed_) {
        candidates_.clear();
        for (std::uint32_t id : body->proxies_) {
            fixedGrid_.Query(proxies_[id].bounds.Expanded(kSkin), [&](std::uint32_t other) {
                const Proxy& c = proxies_[other];
                if (!c.trigger && c.body != body) candidates_.push_back(other);
            });
        }
        ResolveAgainstFixed(*body, Vec3(0));
    }
}

void PhysicsWorld::SeparateFrom(std::uint32_t id) {
    Proxy& pa = proxies_[id];
    // Met no other, and nothing has moved since: it would meet none again.
    if (pa.trigger || pa.aloneInRound == separationRound_) return;
    // The pairs go by the other side's id, each one looked for in the boxes as the
    // pushes so far left them, so the outcome is that of trying every pair in order.
    std::uint32_t after = id;
    for (;;) {
        std::uint32_t next = kNoProxy;
        moverGrid_.Query(pa.bounds, [&](std::uint32_t other) {
            if (other <= after || other >= next) return;
            const Proxy& pb = proxies_[other];
            if (pb.body != pa.body && !pb.trigger) next = other;
        });
        if (next == kNoProxy) {
            if (after == id) pa.aloneInRound = separationRound_;
            return;
        }
        after = next;
        const Proxy& pb = proxies_[next];
        RigidBody& a = *pa.body;
        RigidBody& b = *pb.body;
        if (a.sleeping_ && b.sleeping_) continue;
        ShapeContact contact;
        if (!FindContact(pa.shape, pb.shape, Vec3(0), 0, contact) || contact.depth <= 0) continue;
        const Vec3 n = contact.normal;  // from b toward a
        const float relative = glm::dot(a.velocity_ - b.velocity_, n);
        for (RigidBody* sleeper : {&a, &b}) {
            if (sleeper->sleeping_ && -relative > kWakeSpeed) sleeper->WakeUp();
        }
        float wa = a.sleeping_ ? 0 : a.InverseMass();
        float wb = b.sleeping_ ? 0 : b.InverseMass();
        const float upness = glm::dot(n, up_);
        // What stands on a supported body treats it as ground.
        if (upness > kSupportCosine && b.supported_) wb = 0;
        if (upness < -kSupportCosine && a.supported_) wa = 0;
        if (wa + wb <= 0) continue;
        const float correction = (contact.depth + kSkin) / (wa + wb);
        Translate(a, a.freezePosition_.Apply(n * (correction * wa)));
        Translate(b, b.freezePosition_.Apply(n * (-correction * wb)));
        for (const RigidBody* moved : {&a, &b}) {
            for (std::uint32_t own : moved->proxies_) File(own);
        }
        ++separationRound_;
        if (relative < 0) {
            const float impulse = -relative / (wa + wb);
            a.velocity_ = a.freezePosition_.Apply(a.velocity_ + n * (impulse * wa));
            b.velocity_ = b.freezePosition_.Apply(b.velocity_ - n * (impulse * wb));
        }
        if (upness > kSupportCosine && b.supported_) a.supported_ = true;
        if (upness < -kSupportCosine && a.supported_) b.supported_ = true;
        for (RigidBody* moved : {&a, &b}) {
            moved->movedThisStep_ = true;
            if (std::find(pushed_.begin(), pushed_.end(), moved) == pushed_.end()) pushed_.push_back(moved);
        }
    }
}

void PhysicsWorld::WriteBack() {
    for (RigidBody* body : bodies_) {
        if (body->isKinematic_ || !body->movedThisStep_) continue;
        body->GetTransform().SetPosition(body->stepPosition_);
        // Recomputed from the transform so the shapes never drift from it.
        for (std::uint32_t id : body->proxies_) RefreshProxy(id);
    }
}

void PhysicsWorld::UpdateSleep() {
    constexpr float kCalm = kSleepSpeed * kSleepSpeed;
    for (RigidBody* body : bodies_) {
        if (body->isKinematic_ || body->sleeping_) continue;
        const bool calm = glm::dot(body->velocity_, body->velocity_) < kCalm &&
                          glm::dot(body->angularVelocity_, body->angularVelocity_) < kCalm;
        body->calmSteps_ = calm ? body->calmSteps_ + 1 : 0;
        if (body->calmSteps_ >= kSleepSteps) body->Sleep();
    }
}

// ---------------------------------------------------------------- triggers

bool PhysicsWorld::Pairable(const Proxy& a, const Proxy& b) const {
    return a.body != b.body && (a.trigger || b.trigger) && (a.body != nullptr || b.body != nullptr);
}

void PhysicsWorld::UpdateTriggers() {
    if (dirty_.empty()) return;
    // Pairs between colliders that did not move or change still hold.
    keptPairs_.clear();
    for (std::uint64_t key : pairs_) {
        if (!proxies_[PairLow(key)].dirty && !proxies_[PairHigh(key)].dirty) keptPairs_.push_back(key);
    }
    freshPairs_.clear();
    // The box around every mover: most of a long map is far from all of them.
    Bounds moversReach;
    for (std::size_t i = 0; i < movers_.size(); ++i) {
        const Bounds& b = proxies_[movers_[i]].bounds;
        moversReach = i == 0 ? b : moversReach.Union(b);
    }
    for (std::uint32_t id : dirty_) {
        const Proxy& p = proxies_[id];
        auto visit = [&](std::uint32_t other) {
            const Proxy& o = proxies_[other];
            if (other == id || !Pairable(p, o)) return;
            if (ShapesMeet(p.shape, o.shape, kTriggerMargin)) freshPairs_.push_back(PairKey(id, other));
        };
        // Pairs are sorted below, so the grids may be asked in any order.
        const BoxGrid::Probe reach(p.bounds.Expanded(kTriggerMargin));
        // A pair needs a body on one side: without one, only colliders with a body can pair with it.
        (p.body != nullptr ? fixedGrid_ : kinematicGrid_).Query(reach, visit);
        if (!movers_.empty() && reach.Box().Intersects(moversReach)) moverGrid_.Query(reach, visit);
    }
    std::sort(freshPairs_.begin(), freshPairs_.end());
    freshPairs_.erase(std::unique(freshPairs_.begin(), freshPairs_.end()), freshPairs_.end());
    for (std::uint64_t key : freshPairs_) {
        if (std::binary_search(pairs_.begin(), pairs_.end(), key)) continue;
        entries_.push_back({proxies_[PairLow(key)].collider->Handle(), proxies_[PairHigh(key)].collider->Handle()});
    }
    mergedPairs_.clear();
    std::merge(keptPairs_.begin(), keptPairs_.end(), freshPairs_.begin(), freshPairs_.end(),
               std::back_inserter(mergedPairs_));
    pairs_.swap(mergedPairs_);
    for (std::uint32_t id : dirty_) proxies_[id].dirty = false;
    dirty_.clear();
}

void PhysicsWorld::DeliverTriggers(Scene& scene) {
    // Callbacks may disable, destroy or add colliders: each side is looked up again.
    auto live = [](ObjectHandle handle) -> Collider* {
        auto* c = static_cast<Collider*>(ObjectRegistry::Get().Resolve(handle));
        return c != nullptr && c->IsLive() && !c->IsDestroyPending() ? c : nullptr;
    };
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        const TriggerEntry entry = entries_[i];
        Collider* a = live(entry.a);
        Collider* b = live(entry.b);
        if (a == nullptr || b == nullptr) continue;
        TellSide(scene, *a, *b);
        // The first side's scripts may have destroyed either object: destroy is
        // deferred, so both are still there for the second side to hear.
        a = static_cast<Collider*>(ObjectRegistry::Get().Resolve(entry.a));
        b = static_cast<Collider*>(ObjectRegistry::Get().Resolve(entry.b));
        if (a != nullptr && b != nullptr) TellSide(scene, *b, *a);
    }
    entries_.clear();
}

void PhysicsWorld::TellSide(Scene& scene, Collider& self, Collider& other) {
    SceneObject& owner = self.Owner();
    RigidBody* body = self.AttachedRigidBody();
    scene.SendTriggerEnter(owner, other);
    if (body != nullptr && &body->Owner() != &owner && ObjectRegistry::Get().Resolve(body->Handle()) != nullptr) {
        scene.SendTriggerEnter(body->Owner(), other);
    }
}

// ---------------------------------------------------------------- queries

bool PhysicsWorld::Raycast(const Vec3& origin, const Vec3& direction, float maxDistance, RaycastHit& hit,
                           bool includeTriggers) {
    const float length = glm::length(direction);
    if (length < 1e-9f || !(maxDistance >= 0)) return false;
    Sync();
    const Vec3 unit = direction / length;
    float nearest = maxDistance;
    const Proxy* found = nullptr;
    Vec3 foundNormal{0, 0, 0};
    for (const Proxy& p : proxies_) {
        if (p.collider == nullptr || (p.trigger && !includeTriggers)) continue;
        if (!RayMeetsBounds(p.bounds, origin, unit, nearest)) continue;
        float t;
        Vec3 normal;
        if (RaycastShape(p.shape, origin, unit, nearest, t, normal) && (found == nullptr || t < nearest)) {
            nearest = t;
            found = &p;
            foundNormal = normal;
        }
    }
    if (found == nullptr) return false;
    hit.point = origin + unit * nearest;
    hit.normal = foundNormal;
    hit.distance = nearest;
    hit.collider = found->collider;
    return true;
}

std::size_t PhysicsWorld::OverlapSphere(const Vec3& center, float radius, std::span<Collider*> results,
                                        bool includeTriggers) {
    if (results.empty() || !(radius >= 0)) return 0;
    Sync();
    const WorldShape sphere = WorldShape::Sphere(center, radius);
    std::size_t count = 0;
    ForEachCandidate(fixedGrid_, sphere.WorldBounds(), [&](std::uint32_t id) {
        const Proxy& p = proxies_[id];
        if (count == results.size() || (p.trigger && !includeTriggers)) return;
        ShapeContact contact;
        if (FindContact(sphere, p.shape, Vec3(0), 0, contact) && contact.depth > 0) results[count++] = p.collider;
    });
    return count;
}

}  // namespace evo
