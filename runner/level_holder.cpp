/*
 * Keeps the level badge's text, colour and position up to date. A level change enters through
 * UpdateHolderValue, which sets the label and passes the floating text on to BounceHolder, which
 * in turn spawns the text copy. Following is separate: OnAfterFrame reads target on each call, so
 * a new body's anchor takes effect without further notice.
 */
#include "runner/level_holder.h"

#include <string>

#include "core/game.h"
#include "core/required.h"
#include "engine/core/scene_object.h"
#include "engine/tween/tween_engine.h"
#include "engine/ui/image.h"
#include "engine/ui/text_label.h"
#include "track/floating_text.h"
#include "track/vfx_manager.h"

namespace evo {

void LevelHolder::Reflect(Reflector& r) {
    QZBehaviour::Reflect(r);
    r.Field("tLevel", tLevel);
    r.Field("iHolder", iHolder);
    r.Field("floatingTextPos", floatingTextPos);
    r.Field("target", target);
}

void LevelHolder::UpdateHolderValue(int value, const std::string& floatTextValue) {
    Required(tLevel, "tLevel").SetText("LVL. " + std::to_string(value));
    BounceHolder(floatTextValue);
}

void LevelHolder::BounceHolder(const std::string& floatTextValue) {
    TweenEngine& tweens = Tweens(GetScene());
    // A punch still running is ended first, so two changes in quick succession do not have two
    // tweens working on the same scale.
    tweens.Kill(GetTransform(), true);
    tweens.PunchScale(GetTransform(), Vec3(kBounce), 0.15f, 1, 1);
    CreateFloatingText(floatTextValue);
}

void LevelHolder::CreateFloatingText(const std::string& floatTextValue) {
    Transform& anchor = Required(floatingTextPos, "floatingTextPos");
    VfxManager& vfx = Required(Required(GAME, "GAME").vfxManager, "GAME.vfxManager");
    SceneObject& copy = vfx.PlayCopy(vfx.GetPrefab("FloatingText"), anchor.Position(), Quat(1, 0, 0, 0), anchor);
    copy.GetTransform().SetLocalScale(Vec3(kFloatingTextScale));
    FloatingText* text = copy.GetComponent<FloatingText>();
    // A prefab without the component has nowhere to put the text, so it is reported as a content
    // error.
    if (text == nullptr) throw ContentError("the \"FloatingText\" effect carries no FloatingText");
    text->SetTextValue(floatTextValue);
}

void LevelHolder::SetHolderColor(const Color& color) { Required(iHolder, "iHolder").SetColor(color); }

void LevelHolder::ResetHolder() { GetTransform().SetLocalScale({1, 1, 1}); }

void LevelHolder::OnAfterFrame() {
    // Only the position is copied, so the badge keeps its own rotation and scale. Without a target
    // it stays where it is.
    if (Transform* anchor = target.Get()) GetTransform().SetPosition(anchor->Position());
}

}  // namespace evo
