#pragma once
// A scene with a physics world and helpers to place bodies and colliders.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/scene.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/sphere_collider.h"

namespace evo::test {

// Names a table's case after its `name` field.
struct CaseName {
    template <class P>
    std::string operator()(const ::testing::TestParamInfo<P>& row) const {
        return row.param.name;
    }
};

// The collider shapes a table can ask for.
enum class Shape { Box, Sphere, Capsule };

// Tells what entered this object's trigger contacts.
class TriggerLog : public Script {
    EVO_TYPE(TriggerLog)

public:
    std::vector<std::string> entered;  // names of the other colliders' objects
    // Also records "listener<-other" here, which outlives a destroyed listener.
    std::vector<std::string>* journal = nullptr;
    bool destroySelf = false;
    void OnTriggerEnter(Collider& other) override {
        entered.push_back(other.Owner().Name());
        if (journal != nullptr) journal->push_back(Owner().Name() + "<-" + other.Owner().Name());
        if (destroySelf) GetScene().Destroy(Owner());
    }
};

// Asks its body to move by `step` every fixed step (a runner's forward motion).
class StepMover : public Script {
    EVO_TYPE(StepMover)

public:
    Vec3 step{0, 0, 0};
    void OnFixedStep() override {
        auto* body = Owner().GetComponent<RigidBody>();
        body->MovePosition(body->Position() + step);
    }
};

struct PhysicsScene {
    Scene scene;
    PhysicsWorld& world = scene.AddSystem<PhysicsWorld>();

    SceneObject& Object(const std::string& name, const Vec3& position, SceneObject* parent = nullptr) {
        SceneObject& o = scene.CreateObject(name, parent);
        o.GetTransform().SetPosition(position);
        return o;
    }
    // A box collider of `size` on a new object.
    BoxCollider& Box(const std::string& name, const Vec3& position, const Vec3& size, SceneObject* parent = nullptr) {
        auto& box = Object(name, position, parent).AddComponent<BoxCollider>();
        box.SetSize(size);
        return box;
    }
    // A collider of `shape` about one unit across on `o` (a capsule stands two units tall).
    static Collider& AddShape(SceneObject& o, Shape shape) {
        switch (shape) {
            case Shape::Box: return o.AddComponent<BoxCollider>();
            case Shape::Sphere: return o.AddComponent<SphereCollider>();
            case Shape::Capsule: return o.AddComponent<CapsuleCollider>();
        }
        return o.AddComponent<BoxCollider>();
    }
    // A floor whose top is y = 0, built from `segments` boxes 5 long placed end to end from z = -5.
    void Floor(int segments) {
        for (int i = 0; i < segments; ++i) {
            Box("Floor" + std::to_string(i), {0, -0.5f, -2.5f + 5.0f * float(i)}, {60, 1, 5});
        }
    }
    void Steps(int count) {
        for (int i = 0; i < count; ++i) scene.Tick(0.02f);
    }
};

}  // namespace evo::test
