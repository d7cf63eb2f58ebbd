/*
 * Checks the values widgets hold when they are set from code and when they are filled in by
 * reflection, and that UI types can be made from their names. FloatWriter stands in for a loader:
 * a component's Reflect hands it the fields, and it overwrites the one whose name matches,
 * bypassing the setter. The same limits must therefore hold on both routes.
 */
#include <gtest/gtest.h>

#include <limits>
#include <span>
#include <string>

#include "engine/content/asset_types.h"
#include "engine/core/scene.h"
#include "engine/core/type_registry.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/text_label.h"
#include "engine/ui/ui_types.h"

namespace evo {
namespace {

// Writes one float field the way a content loader would, straight into the member.
class FloatWriter : public Reflector {
public:
    // The name is kept as a view, so the string passed in must outlive the writer; the tests pass
    // literals.
    FloatWriter(std::string_view name, float value) : name_(name), value_(value) {}
    bool wrote = false;

    void Value(std::string_view name, float& v) override {
        if (name != name_) return;
        v = value_;
        wrote = true;
    }
    void Value(std::string_view, bool&) override {}
    void Value(std::string_view, int&) override {}
    void Value(std::string_view, std::string&) override {}
    void Value(std::string_view, Vec2&) override {}
    void Value(std::string_view, Vec3&) override {}
    void Value(std::string_view, Vec4&) override {}
    void Value(std::string_view, Quat&) override {}
    void Value(std::string_view, Color&) override {}
    void Enum(std::string_view, int&, std::span<const std::string_view>) override {}
    void Reference(std::string_view, ObjectHandle&, const RefTarget&) override {}
    void List(std::string_view, ListAccess&) override {}
    void Struct(std::string_view, StructAccess&) override {}

private:
    std::string_view name_;
    float value_;
};

TEST(Image, FillAmountStaysWithinZeroAndOne) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        float set;
        float read;
    };
    // 0.09f * 12 is about 1.08 and must read as 1. NaN needs its own row because every ordered
    // comparison with it is false, so a simple min and max clamp can let it through.
    const Case cases[] = {{0.5f, 0.5f}, {-0.2f, 0}, {1.0001f, 1}, {0.09f * 12, 1}, {nan, 0}, {1, 1}};
    Scene scene;
    auto& image = scene.CreateObject("Bar").AddComponent<Image>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.set);
        image.SetFillAmount(c.set);
        // Exactly 1 when full: the power bar tests fullness with ==.
        EXPECT_EQ(image.FillAmount(), c.read);
        FloatWriter authored("fillAmount", c.set);
        image.Reflect(authored);
        // Guards against a renamed field: without a match nothing is written, and the next check
        // would pass on the value left by SetFillAmount.
        ASSERT_TRUE(authored.wrote);
        EXPECT_EQ(image.FillAmount(), c.read);
    }
}

TEST(Slider, AuthoredValueOutsideTheRangeReadsClamped) {
    Scene scene;
    auto& slider = scene.CreateObject("Slider").AddComponent<Slider>();
    FloatWriter authored("value", 7);
    slider.Reflect(authored);
    ASSERT_TRUE(authored.wrote);
    EXPECT_EQ(slider.Value(), 1);
    int changes = 0;
    slider.OnValueChanged().AddListener([&](float) { ++changes; });
    slider.SetValue(3);  // clamps to the value it already shows
    EXPECT_EQ(changes, 0);
}

TEST(UiTypes, WidgetsAndSpritesAreCreatableByName) {
    // The registry lookups below depend on this call, so it has to come first.
    RegisterUiTypes();
    Scene scene;
    SceneObject& o = scene.CreateObject("Counter");
    const TypeInfo* label = TypeRegistry::Get().Find("TextLabel");
    ASSERT_NE(label, nullptr);
    o.Attach(label->create());
    // GetComponent also matches base classes: the TextLabel is found as a TextGraphic, but it is
    // not a Text.
    EXPECT_EQ(o.GetComponent<Text>(), nullptr);
    ASSERT_NE(o.GetComponent<TextLabel>(), nullptr);
    EXPECT_NE(o.GetComponent<TextGraphic>(), nullptr);
    for (const char* name : {"Canvas", "RectTransform", "Image", "Text", "Button", "Slider", "Toggle"}) {
        EXPECT_NE(TypeRegistry::Get().Find(name), nullptr) << name;
    }
    EXPECT_NE(AssetTypes::Get().FindJsonType("Sprite"), nullptr);
}

}  // namespace
}  // namespace evo
