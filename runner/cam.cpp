/*
 * Steers the follow camera: after each frame a pivot is put under the followed character and
 * turned towards its heading, while the camera itself keeps a fixed tilt. Following needs a
 * target, which ResetCam sets, and both follow flags on. ChangeCamAngle turns the flags off to fly
 * to another view, and ResetCamToCharacter flies back and restores them. The turning speed has a
 * lasting value, kept in the DataManager, and a temporary one for snapping behind the character.
 */
#include "runner/cam.h"

#include <algorithm>
#include <cmath>

#include "core/game.h"
#include "core/map.h"
#include "core/required.h"
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/render/camera.h"
#include "engine/tween/tween_engine.h"
#include "kit/ads/ads_manager.h"
#include "kit/core/qz_manager.h"
#include "progression/data_manager.h"
#include "runner/character.h"
#include "runner/player.h"

namespace evo {

namespace {

// From `from` towards `to` (degrees) along the shorter arc, by `t` in 0..1.
float LerpAngle(float from, float to, float t) {
    // The difference is brought into -180..180 so the turn takes the short way: from 350 to 10
    // gives -340, corrected to 20, and half of it ends at 360, the same heading as 0.
    float delta = std::fmod(to - from, 360.0f);
    if (delta > 180) delta -= 360;
    if (delta < -180) delta += 360;
    return from + delta * t;
}

}  // namespace

void Cam::Reflect(Reflector& r) {
    QZBehaviour::Reflect(r);
    r.Field("X_ANGLE", X_ANGLE);
    r.Field("FollowCharacterRotation", FollowCharacterRotation);
    r.Field("followPlayer", followPlayer);
    r.Field("rotationSpeed", rotationSpeed);
    r.Field("defaultRotationSpeed", defaultRotationSpeed);
    r.Field("lookAtPlayer", lookAtPlayer);
    r.Field("qzCamera", qzCamera);
    r.Field("targetFOV", targetFOV);
    r.Field("useCumtomOffset", useCumtomOffset);
    r.Field("customOffset", customOffset);
    r.Field("followDEbug", followDEbug);
}

void Cam::OnCreate() {
    QZBehaviour::OnCreate();
    CAM = this;
    SetUpCamRotationSpeed();
    // Without a camera there is no pose to take yet; the first reset names the missing field.
    const Camera* camera = qzCamera.Get();
    if (useCumtomOffset) offSet_ = customOffset;
    else if (camera != nullptr) offSet_ = camera->GetTransform().Position();
    // Must follow SetUpCamRotationSpeed, which reads rotationSpeed as the editor's value when
    // nothing is stored; the lasting speed is already in baseRotationSpeed_.
    rotationSpeed = kSnapRotationSpeed;
    if (camera != nullptr) SaveQzCamPos();
}

void Cam::SetUpCamRotationSpeed() {
    DataManager& data = Required(DATAMANAGER, "DATAMANAGER");
    const float stored = data.GetCamRot();
    if (stored == 0) {
        // A stored 0 means nothing was chosen (a slider left at 0 too).
        baseRotationSpeed_ = rotationSpeed;
        data.SetCamRot(rotationSpeed);
    } else {
        rotationSpeed = stored;
        baseRotationSpeed_ = stored;
    }
}

void Cam::SaveQzCamPos() { qzCamInitPos_ = Required(qzCamera, "qzCamera").GetTransform().Position(); }

void Cam::LoadQzCamPos() {
    // The zero vector stands for "no position saved yet", the case when OnCreate found no camera.
    if (qzCamInitPos_ == Vec3(0, 0, 0)) {
        SaveQzCamPos();
    } else {
        Required(qzCamera, "qzCamera").GetTransform().SetPosition(qzCamInitPos_);
    }
}

void Cam::ResetCamRotSpeed() { SetUpCamSpeed(defaultRotationSpeed); }

// Changes the current, lasting and stored speed at once. A value of 0 is stored as "not chosen",
// so the next start falls back to the editor's speed.
void Cam::SetUpCamSpeed(float value) {
    rotationSpeed = value;
    baseRotationSpeed_ = value;
    Required(DATAMANAGER, "DATAMANAGER").SetCamRot(value);
}

void Cam::SetCam() {
    Camera& camera = Required(qzCamera, "qzCamera");
    TweenEngine& tweens = Tweens(GetScene());
    // Stops tweens still moving the camera, such as a flight from ChangeCamAngle, before it is
    // placed anew.
    tweens.Kill(camera.GetTransform(), false);
    if (useCumtomOffset) offSet_ = customOffset;
    tweens.LocalMove(camera.GetTransform(), offSet_, 0);
    tweens.To<float>(
        camera, [&camera] { return camera.FieldOfView(); }, [&camera](const float& fov) { camera.SetFieldOfView(fov); },
        targetFOV, 2);
}

void Cam::ResetCam() {
    LoadQzCamPos();
    target = &Required(Required(PLAYER, "PLAYER").character, "PLAYER.character").GetTransform();
    FollowCharacterRotation = true;
    followPlayer = true;
    rotationSpeed = kSnapRotationSpeed;
    // The lasting speed is read when the callback fires, so a speed chosen during the snap is the
    // one that takes effect.
    InvokeCallback(kSnapDuration, [this] { rotationSpeed = baseRotationSpeed_; }, false);
    SetCam();
}

void Cam::ChangeCamAngle(Ref<Transform> newTarget) {
    Transform& view = Required(newTarget, "newTarget");
    Transform& camera = Required(qzCamera, "qzCamera").GetTransform();
    // Taken before the flight starts; ResetCamToCharacter returns to this pose, so it belongs
    // after a call of this method.
    lastPos_ = camera.Position();
    lastRot_ = camera.EulerAngles();
    // With following left on, OnAfterFrame would rewrite the camera's angles each frame and fight
    // the rotation tween.
    FollowCharacterRotation = false;
    followPlayer = false;
    TweenEngine& tweens = Tweens(GetScene());
    tweens.Move(camera, view.Position(), 1).SetEase(Ease::Linear);
    tweens.Rotate(camera, EulerToQuat(view.EulerAngles()), 1).SetEase(Ease::Linear);
}

void Cam::ResetCamToCharacter() {
    Transform& camera = Required(qzCamera, "qzCamera").GetTransform();
    TweenEngine& tweens = Tweens(GetScene());
    tweens.Move(camera, lastPos_, 1).SetEase(Ease::Linear);
    // Following resumes only when the flight back has finished, for the same reason it was
    // switched off.
    tweens.Rotate(camera, EulerToQuat(lastRot_), 1).SetEase(Ease::Linear).OnComplete([this] {
        FollowCharacterRotation = true;
        followPlayer = true;
    });
}

void Cam::ShakeCam() {
    Transform& camera = Required(qzCamera, "qzCamera").GetTransform();
    TweenEngine& tweens = Tweens(GetScene());
    tweens.Kill(camera, true);
    tweens.ShakePosition(camera, 0.25f, 0.5f, 50, 90, false, true);
}

void Cam::CamShake(float duration, float strenth, int vibro) {
    TweenEngine& tweens = Tweens(GetScene());
    // Ends a shake still running on this transform so that shakes do not pile up. This acts on the
    // Cam's own transform, whereas ShakeCam moves the camera's.
    tweens.Kill(GetTransform(), true);
    // The arguments are doubled here: ShakeCamLight's 0.05, 0.1 and 5 become a duration of 0.1, a
    // strength of 0.2 and a vibration of 10.
    tweens.ShakePosition(GetTransform(), 2 * duration, 2 * strenth, 2 * vibro, 360, false, true);
}

void Cam::ShakeCamVeryLight() { CamShake(0.05f, 0.05f, 5); }

void Cam::ShakeCamLight() { CamShake(0.05f, 0.1f, 5); }

void Cam::ShakeCamHeavy() { CamShake(0.5f, 0.5f, 50); }

bool Cam::AdvertisingOnScreen() const {
    // Without the kit or its advertising nothing can be on screen.
    const QZManager* kit = QZMANAGER.Get();
    const AdsManager* ads = kit ? kit->adsManager().Get() : nullptr;
    return ads != nullptr && (ads->rewardedVisible() || ads->interstitialVisible());
}

void Cam::OnFrame() {
    // With followDEbug on, the camera copies the map's camTarget pose each frame instead of
    // relying on the pivot.
    if (!followDEbug) return;
    Transform& view = Required(Required(Required(GAME, "GAME").map, "GAME.map").camTarget, "GAME.map.camTarget");
    Transform& camera = Required(qzCamera, "qzCamera").GetTransform();
    camera.SetPosition(view.Position());
    camera.SetEulerAngles(view.EulerAngles());
}

void Cam::OnAfterFrame() {
    // The view holds still while an ad is showing.
    if (AdvertisingOnScreen()) return;
    if (!FollowCharacterRotation || !followPlayer) return;
    // Nothing to follow before the first reset.
    Transform* followed = target.Get();
    if (followed == nullptr) return;
    Transform& pivot = Required(lookAtPlayer, "lookAtPlayer");
    const Vec3 at = followed->Position();
    // The height is dropped, so the pivot stays at zero and the view does not bob with the
    // character.
    pivot.SetPosition({at.x, 0, at.z});
    // The share of the remaining angle covered this frame: 0.02 s at speed 5 gives 0.1. The clamp
    // stops a long frame or a high speed from turning past the target.
    const float t = std::clamp(GetScene().Clock().DeltaTime() * rotationSpeed, 0.0f, 1.0f);
    const float y = LerpAngle(pivot.EulerAngles().y, followed->EulerAngles().y, t);
    pivot.SetEulerAngles({0, y, 0});
    // Only the tilt is written to the camera; the heading was given to the pivot above.
    Required(qzCamera, "qzCamera").GetTransform().SetLocalEulerAngles({X_ANGLE, 0, 0});
}

}  // namespace evo
