/*
 * Runs a floating text's one-shot animation on the scene's tween engine. The first frame starts a
 * linear fade and a linear rise side by side, and the end of the rise, not of the fade, hides the
 * object.
 */
#include "track/floating_text.h"

#include "core/required.h"
#include "engine/tween/tween_engine.h"
#include "engine/ui/text_graphic.h"

namespace evo {

void FloatingText::FloatText() {
    TextGraphic& text = Required(tFloatingText, "tFloatingText");
    TweenEngine& tweens = Tweens(GetScene());
    // The setter changes alpha alone, so a text recoloured during the fade keeps its new rgb.
    tweens.To<float>(
              text, [&text] { return text.GetColor().a; },
              [&text](const float& a) { text.SetColor(text.GetColor().WithAlpha(a)); }, 0.0f, floatDuration)
        .SetEase(Ease::Linear);
    Transform& widget = text.GetTransform();
    // The goal is measured from this script's own transform, though the widget is what moves.
    const Vec3 rise = kUp * floatCoeff;
    Tween move = useLocalPos ? tweens.LocalMove(widget, GetTransform().LocalPosition() + rise, floatDuration)
                             // The world rise always lasts one second, whatever the fade's length.
                             : tweens.Move(widget, GetTransform().Position() + rise, 1);
    move.SetEase(Ease::Linear).OnComplete([this] { Owner().SetActive(false); });
}

void FloatingText::SetTextValue(const std::string& value) { Required(tFloatingText, "tFloatingText").SetText(value); }

void FloatingText::Reflect(Reflector& r) {
    QZBehaviour::Reflect(r);
    r.Field("tFloatingText", tFloatingText);
    r.Field("floatCoeff", floatCoeff);
    r.Field("floatDuration", floatDuration);
    r.Field("useLocalPos", useLocalPos);
}

void FloatingText::OnFirstFrame() { FloatText(); }

}  // namespace evo
