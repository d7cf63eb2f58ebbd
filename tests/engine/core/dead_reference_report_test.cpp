// A script that uses a missing or destroyed reference: the scene's report names
// the script, its object and the editor value the reference came from.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/scene.h"
#include "engine/platform/log.h"

namespace evo {
namespace {

// A nested struct, which makes the report join the outer and inner field names with a dot, as in
// 'aim.target'.
struct Aim {
    Ref<SceneObject> target;
    void Reflect(Reflector& r) { r.Field("target", target); }
};

// Holds references of every form a Reflect gives them, and uses the one a case picks.
class Holder : public Script {
    EVO_TYPE(Holder)

public:
    Ref<SceneObject> single;
    Ref<Transform> other;
    std::vector<Ref<SceneObject>> items;
    Aim aim;
    // Called on every frame, so it must hold a callable before the scene's first tick.
    std::function<void(Holder&)> use;

    // The names given here are the ones the expected reports quote, so renaming a field means
    // changing kUses as well.
    void Reflect(Reflector& r) override {
        Script::Reflect(r);
        r.Field("single", single);
        r.Field("other", other);
        r.Field("items", items);
        r.Field("aim", aim);
    }
    void OnFrame() override { use(*this); }
};

// One case: set stores references while the object still lives, use follows one after it is gone,
// and report is the text expected in the log.
struct DeadUse {
    const char* name;
    std::function<void(Holder&, SceneObject& gone)> set;
    std::function<void(Holder&)> use;
    const char* report;
};

// GoogleTest finds this by argument lookup and prints the case's name instead of the struct's raw
// bytes.
void PrintTo(const DeadUse& c, std::ostream* os) { *os << c.name; }

const DeadUse kUses[] = {
    {"Destroyed", [](Holder& h, SceneObject& gone) { h.single = gone; }, [](Holder& h) { h.single->Name(); },
     "use of a missing or destroyed SceneObject reference (field 'single')"},
    {"NeverSet", [](Holder&, SceneObject&) {}, [](Holder& h) { h.other->Position(); },
     "use of a missing or destroyed Transform reference (field 'other')"},
    {"ListElement",
     [](Holder& h, SceneObject& gone) { h.items = {h.Owner(), gone}; }, [](Holder& h) { h.items[1]->Name(); },
     "use of a missing or destroyed SceneObject reference (field 'items[1]')"},
    {"StructField", [](Holder& h, SceneObject& gone) { h.aim.target = gone; }, [](Holder& h) { h.aim.target->Name(); },
     "use of a missing or destroyed SceneObject reference (field 'aim.target')"},
    {"TwoFieldsAlike", [](Holder& h, SceneObject& gone) { h.single = gone; h.aim.target = gone; },
     [](Holder& h) { h.single->Name(); },
     "use of a missing or destroyed SceneObject reference (field 'single' or 'aim.target')"},
    {"HeldByNoField", [](Holder& h, SceneObject& gone) { h.single = gone; },
     [](Holder& h) {
         // The dead reference survives only in this local copy. Pointing single at the living
         // owner leaves no field holding it, so the report has no field to name.
         const Ref<SceneObject> local = h.single;
         h.single = h.Owner();
         local->Name();
     },
     "use of a missing or destroyed SceneObject reference"},
};

class DeadReferenceReport : public ::testing::TestWithParam<DeadUse> {};

TEST_P(DeadReferenceReport, NamesTheFieldItCameFrom) {
    Scene scene;
    SceneObject& gone = scene.CreateObject("Gone");
    Holder& holder = scene.CreateObject("Holder").AddComponent<Holder>();
    GetParam().set(holder, gone);
    holder.use = [](Holder&) {};
    scene.Destroy(gone);
    scene.Tick(0.016f);  // the end of the frame frees it
    // Set only now, after the tick that freed the object, so the use meets a reference that is
    // truly dead.
    holder.use = GetParam().use;
    LogCapture log;
    scene.Tick(0.016f);
    EXPECT_TRUE(log.Contains(std::string("Holder on 'Holder' failed in OnFrame: ") + GetParam().report)) << log.Text();
    // Contains also accepts a longer message, so this checks both ways that a field is named
    // exactly when the case expects one. In HeldByNoField the text has no closing bracket and the
    // log must not say "(field".
    EXPECT_EQ(log.Contains("(field"), std::string_view(GetParam().report).ends_with(")")) << log.Text();
    // The quiet first tick adds nothing, and the second adds the one failed use.
    EXPECT_EQ(scene.UncaughtErrorCount(), 1);
}

// The case name becomes part of the test's name, so it must be unique and made of letters, digits
// or underscores.
INSTANTIATE_TEST_SUITE_P(Uses, DeadReferenceReport, ::testing::ValuesIn(kUses),
                         [](const auto& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace evo
