// Every text of every shipped language laid out in its widget of the shipped
// scene, with the font the renderer bakes and at the phone shapes the game is
// played on: no text leaves its rectangle, and none has to shrink below half
// its authored size. The texts are the keys the localised widgets carry and
// the texts the screens write from code (the table below).

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text_graphic.h"
#include "kit/i18n/i18n_element.h"
#include "kit/i18n/i18n_resources_manager.h"
#include "tests/engine/backend/fixture_font.h"
#include "tests/support/main_scene_rig.h"

namespace evo::test {
namespace {

// The phone window and a wider phone: stretched widgets change shape between them.
constexpr Vec2 kScreens[] = {{540, 1170}, {1080, 1920}};
// How far a text may shrink to fit, against its authored size.
constexpr float kSmallestShare = 0.5f;

// A text the screens write from code: the widget, the keys it may show, and what follows the translation.
struct CodeText {
    const char* widget;
    std::vector<std::string> keys;
    std::string after;
};

const std::vector<CodeText>& CodeTexts() {
    static const std::vector<CodeText> texts = {
        {"Canvas/MenuHome/LevelBadge/Label", {"LEVEL"}, " 999"},
        {"Canvas/MenuHome/OfferPanel/OfferTemplate/Name", {"MAGNET", "EVOLVE", "FAST TAP", "x2 GEMS", "NO WALLS"}, ""},
        {"Canvas/MenuHome/BossesMenu/Stat", {""}, "20/20"},
        {"Canvas/MenuGame/Gems/Count", {""}, "99999"},
        {"Canvas/MenuGame/BossBanner/Left", {""}, "19"},
        {"Canvas/MenuHome/HeroesMenu/Grid/SilverSurfer/State", {"Owned", "Locked"}, ""},
        {"Canvas/MenuHome/BossesMenu/Grid/Boss20/State", {"Defeated"}, ""},
        {"FullGameController/Canvas/Bubble/Prevision/PercentPlate/Percent", {""}, "100%"},
        {"Canvas/MenuLose/Card/Reason", {"THE BOSS WAS STRONGER", "YOU FELL INTO THE WATER", "AN OBSTACLE GOT YOU"}, ""},
    };
    return texts;
}

// A text widget of a screen-space canvas.
bool OnScreen(const SceneObject& object) {
    const auto* rect = object.GetComponent<RectTransform>();
    const Canvas* canvas = rect ? rect->RootCanvas() : nullptr;
    return canvas && canvas->IsScreenSpace();
}

// The panel a text belongs to: its parent, or the parent of the button it captions.
const SceneObject& PanelOf(const SceneObject& text) {
    const SceneObject* parent = text.Parent();
    if (parent->GetComponent<Button>() && parent->Parent()) parent = parent->Parent();
    return *parent;
}

bool Overlap(const Rect& a, const Rect& b) {
    return a.min.x < b.Max().x && b.min.x < a.Max().x && a.min.y < b.Max().y && b.min.y < a.Max().y;
}

void ForEachObject(const SceneObject& object, const std::function<void(const SceneObject&)>& visit) {
    visit(object);
    for (const SceneObject* child : object.Children()) ForEachObject(*child, visit);
}

class TextFit : public ::testing::Test {
protected:
    MainSceneRig rig_;
    const I18nResourcesManager& tables_ = rig_.Get<I18nResourcesManager>("Kit/I18n");

    // `text` in `widget`, laid out for every screen shape; fails naming the language and the widget.
    void ExpectFits(TextGraphic& widget, const std::string& text, const std::string& language) {
        widget.SetText(text);
        for (const Vec2 screen : kScreens) {
            const Vec2 box = widget.Owner().GetComponent<RectTransform>()->Frame(screen).local.size;
            const TextLines& lines = widget.Lines(FixtureFontAtlas().Metrics(), box);
            const Vec2 extent = lines.Extent();
            EXPECT_TRUE(lines.FitsIn(box)) << language << " '" << text << "' in " << widget.Owner().Path() << " at "
                                           << screen.x << "x" << screen.y << " needs " << extent.x << " x " << extent.y
                                           << ", has " << box.x << " x " << box.y;
            EXPECT_GE(lines.FontSize(), widget.FontSize() * kSmallestShare)
                << language << " '" << text << "' in " << widget.Owner().Path() << " shrinks to " << lines.FontSize();
        }
    }
};

TEST_F(TextFit, EveryLocalisedTextOfEveryLanguageFitsItsWidget) {
    ASSERT_GE(tables_.Languages().size(), 4u) << "the shipped languages are not loaded";
    // The localised widgets and their keys, taken before any language is written into them.
    struct Localised {
        TextGraphic* widget;
        std::string key;
    };
    std::vector<Localised> localised;
    for (const SceneObject* root : rig_.scene->Roots()) {
        ForEachObject(*root, [&](const SceneObject& object) {
            const auto* element = object.GetComponent<I18nElement>();
            auto* text = object.GetComponent<TextGraphic>();
            if (!element || !text || !OnScreen(object)) return;
            localised.push_back({text, element->Key().empty() ? text->GetText() : element->Key()});
        });
    }
    ASSERT_GE(localised.size(), 30u) << "the localised widgets are not found";

    for (const std::string& language : tables_.Languages()) {
        for (const Localised& l : localised) ExpectFits(*l.widget, tables_.GetString(l.key, language), language);
        for (const CodeText& c : CodeTexts()) {
            for (const std::string& key : c.keys) {
                ExpectFits(rig_.Get<TextGraphic>(c.widget), tables_.GetString(key, language) + c.after, language);
            }
        }
    }
}

TEST_F(TextFit, NoLocalisedTextLiesOverAButtonOfItsPanel) {
    int texts = 0;
    for (const SceneObject* root : rig_.scene->Roots()) {
        ForEachObject(*root, [&](const SceneObject& object) {
            // A template's own texts (kept inactive, copied to show) are checked in their copies.
            if (!object.GetComponent<I18nElement>() || !OnScreen(object) || !object.Parent()->ActiveSelf()) return;
            ++texts;
            const SceneObject& panel = PanelOf(object);
            for (const Vec2 screen : kScreens) {
                const Rect box = object.GetComponent<RectTransform>()->ScreenRect(screen);
                for (const SceneObject* other : panel.Children()) {
                    if (!other->GetComponent<Button>() || other == object.Parent() || !other->ActiveSelf()) continue;
                    EXPECT_FALSE(Overlap(box, other->GetComponent<RectTransform>()->ScreenRect(screen)))
                        << object.Path() << " lies over the button " << other->Path() << " at " << screen.x << "x" << screen.y;
                }
            }
        });
    }
    EXPECT_GE(texts, 30);
}

TEST_F(TextFit, ATooLongTextIsShownSmallerInsideItsBoxAndOnlyThen) {
    TextGraphic& label = rig_.Get<TextGraphic>("Canvas/MenuHome/Settings/Label");
    const Vec2 box = label.Owner().GetComponent<RectTransform>()->Frame(kScreens[0]).local.size;
    label.SetText("OK");
    EXPECT_EQ(label.Lines(FixtureFontAtlas().Metrics(), box).FontSize(), label.FontSize());
    label.SetText("EINSTELLUNGEN EINSTELLUNGEN");
    const TextLines& lines = label.Lines(FixtureFontAtlas().Metrics(), box);
    EXPECT_LT(lines.FontSize(), label.FontSize());
    EXPECT_TRUE(lines.FitsIn(box));
}

}  // namespace
}  // namespace evo::test
