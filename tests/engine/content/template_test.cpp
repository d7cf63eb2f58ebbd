/*
 * Checks how templates nested in other templates are expanded, using a gate inside a segment
 * inside a level. Each outer file may override fields of the copies it contains, and the tests
 * compare those copies with the template they came from. They also check that references within a
 * copy follow the copy, while asset references stay shared.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/content/resources.h"
#include "tests/engine/content/test_components.h"

namespace evo::content_test {
namespace {

class TemplateTest : public ::testing::Test {
protected:
    // The component T on `root`'s descendant at `path` ("" for the root).
    template <class T>
    T& At(SceneObject& root, const char* path) {
        SceneObject* object = *path ? root.Find(path) : &root;
        // This helper returns a reference, so a fatal ASSERT cannot be used here. The check
        // records the failure, and the throw below ends the test before a null pointer is used.
        EXPECT_NE(object, nullptr) << path;
        T* component = object ? object->GetComponent<T>() : nullptr;
        if (component == nullptr) throw std::runtime_error(std::string("no component at ") + path);
        return *component;
    }

    ContentScene content;
    Resources& resources = content.resources;
};

TEST_F(TemplateTest, NestedTemplatesTakeTheEntrysOverrides) {
    SceneObject& segment = *resources.LoadTemplate("Track/Segment");
    struct Expected {
        const char* gate;
        int labelId;
        bool fxActive;
        int count;
        const char* label;
        const char* tag;
    };
    // GateA overrides the label id, the Fx state, the count and the label, and GateB the tag.
    // Values a gate does not override come from the template, such as label id 1 for GateB.
    for (const Expected& e : {Expected{"GateA", 7, false, 5, "gateA", "Portal"}, Expected{"GateB", 1, true, 1, "gate", "Exit"}}) {
        SCOPED_TRACE(e.gate);
        SceneObject& gate = *segment.Find(e.gate);
        EXPECT_EQ(At<Marker>(gate, "Label").id, e.labelId);
        EXPECT_EQ(gate.Find("Fx")->ActiveSelf(), e.fxActive);
        EXPECT_EQ(At<Probe>(gate, "").count, e.count);
        EXPECT_EQ(At<Probe>(gate, "").label, e.label);
        EXPECT_EQ(gate.Tag(), e.tag);
        EXPECT_EQ(gate.GetTransform().LocalScale(), Vec3(2, 2, 2)) << "kept from the template";
    }
    SceneObject& gateB = *segment.Find("GateB");
    EXPECT_EQ(gateB.GetTransform().LocalPosition(), Vec3(0, 0, 10));
    EXPECT_EQ(segment.Find("GateA")->GetTransform().LocalPosition(), Vec3(0, 1, 0));
    // A fatal check, because the next line indexes the third component; the added marker comes
    // after those of the template.
    ASSERT_EQ(gateB.Components().size(), 3u) << "transform, the template's probe and the added marker";
    EXPECT_EQ(static_cast<Marker&>(*gateB.Components()[2]).id, 42);
    EXPECT_NE(gateB.Find("Extra"), nullptr);

    // The template itself is untouched by the overrides of its copies.
    SceneObject& gate = *resources.LoadTemplate("Track/Gate");
    EXPECT_EQ(At<Marker>(gate, "Label").id, 1);
    EXPECT_TRUE(gate.Find("Fx")->ActiveSelf());
}

TEST_F(TemplateTest, ReferencesInsideACopyPointAtTheCopyAndOutsideOnesAreKept) {
    SceneObject& segment = *resources.LoadTemplate("Track/Segment");
    SceneObject& gate = *resources.LoadTemplate("Track/Gate");
    SceneObject& gateA = *segment.Find("GateA");
    Probe& probe = At<Probe>(gateA, "");
    EXPECT_EQ(probe.target, gateA.Find("Label"));
    EXPECT_EQ(probe.spot, &gateA.Find("Label")->GetTransform());
    // The two probes of the gate refer to each other, so both directions are checked within the
    // same copy.
    EXPECT_EQ(probe.buddy, &At<Probe>(gateA, "Fx"));
    EXPECT_EQ(At<Probe>(gateA, "Fx").buddy, &probe);
    EXPECT_EQ(probe.text, resources.Load<TextAsset>("Texts/Hello"));
    // Rules out that the reference still leads to the label in the gate template.
    EXPECT_NE(probe.target, gate.Find("Label"));

    Probe& top = At<Probe>(segment, "");
    // The segment's own references reach into the copies nested in it, so they can be resolved
    // only once those copies exist.
    EXPECT_THAT(top.items, ::testing::ElementsAre(Ref<SceneObject>(gateA), Ref<SceneObject>(segment.Find("GateB"))));
    EXPECT_EQ(top.buddy, &At<Probe>(gateA, "Fx"));
}

TEST_F(TemplateTest, OverridesReachTwoTemplatesDown) {
    SceneObject& level = *resources.LoadTemplate("Track/Level");
    // Three layers set the same field: the gate template has 1, the segment changes GateA to 9 - 2
    // = 7, and the level sets 9, which wins here.
    EXPECT_EQ(At<Marker>(level, "Segment/GateA/Label").id, 9);
    // The sibling gate, which no layer overrides, keeps the 1 of the gate template.
    EXPECT_EQ(At<Marker>(level, "Segment/GateB/Label").id, 1);
    // The level's override went to its own copy, so the segment template still has 7.
    EXPECT_EQ(At<Marker>(*resources.LoadTemplate("Track/Segment"), "GateA/Label").id, 7);
    Probe& top = At<Probe>(level, "Segment");
    // References the segment holds to its gates move again when the segment itself is copied into
    // the level.
    EXPECT_EQ(top.items.front(), level.Find("Segment/GateA"));
}

}  // namespace
}  // namespace evo::content_test
