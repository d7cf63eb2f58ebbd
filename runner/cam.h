#pragma once
// Cam: the camera controller. The rig is a pivot (lookAtPlayer) carrying the
// yaw and, below it, the camera (qzCamera) at the local offset with the pitch
// X_ANGLE. After every frame the pivot stands on the ground under the runner
// and turns towards its heading at a speed the player sets; for the fight the
// camera flies to a fixed viewpoint and back. It also offers shakes.

#include "core/qz_behaviour.h"

namespace evo {

class Camera;

class Cam : public QZBehaviour {
    EVO_TYPE(Cam)

public:
    // Turning speed right after a reset, so the pivot snaps to the new heading.
    static constexpr float kSnapRotationSpeed = 50;
    // Seconds of snapping after a reset.
    static constexpr float kSnapDuration = 0.25f;

    // Camera pitch in degrees.
    float X_ANGLE = 25;
    // Follow switch; the follow runs only while this and followPlayer are on.
    bool FollowCharacterRotation = true;
    // Second follow switch (always set with the first).
    bool followPlayer = true;
    // Smoothing speed of the yaw follow, per second.
    float rotationSpeed = 2;
    // Value ResetCamRotSpeed restores.
    float defaultRotationSpeed = 2;
    // The pivot of the rig.
    Ref<Transform> lookAtPlayer;
    // The followed transform (the runner's, set by ResetCam).
    Ref<Transform> target;
    // The camera.
    Ref<Camera> qzCamera;
    // Field of view SetCam reaches.
    float targetFOV = 60;
    // Use customOffset as the camera's local offset.
    bool useCumtomOffset = false;
    // Offset used when useCumtomOffset is on.
    Vec3 customOffset{0, 0, 0};
    // Debug view: the camera copies the map's fight viewpoint every frame.
    bool followDEbug = false;

    // Loads the stored smoothing speed, or stores the current one when none is.
    void SetUpCamRotationSpeed();
    // Saves the camera's world position.
    void SaveQzCamPos();
    // Puts the camera back at the saved world position (saves it when none is).
    void LoadQzCamPos();
    // Back to the default smoothing speed, stored.
    void ResetCamRotSpeed();
    // Sets and stores the smoothing speed.
    void SetUpCamSpeed(float value);
    // The camera to its offset at once, the field of view to targetFOV over 2 s.
    void SetCam();
    // Behind the runner for a new run: follow on, a short snap, then the player's speed.
    virtual void ResetCam();
    // Flies the camera to `newTarget`'s world pose over 1 s; the follow stops.
    void ChangeCamAngle(Ref<Transform> newTarget);
    // Flies back to the pose saved by ChangeCamAngle; the follow resumes at the end.
    void ResetCamToCharacter();
    // The standard shake of the camera.
    void ShakeCam();
    // A shake of this script's own transform.
    void CamShake(float duration, float strenth, int vibro);
    // The three shake levels of CamShake.
    void ShakeCamVeryLight();
    void ShakeCamLight();
    void ShakeCamHeavy();

    // The player's chosen smoothing speed.
    float baseRotationSpeed() const { return baseRotationSpeed_; }
    // The camera's local offset under the pivot.
    Vec3 offSet() const { return offSet_; }

    // Editor values.
    void Reflect(Reflector& r) override;
    // Registers in CAM, loads the speed, takes the offset, snaps, saves the pose.
    void OnCreate() override;
    // The debug view.
    void OnFrame() override;
    // The follow.
    void OnAfterFrame() override;

private:
    // Whether a full-screen advertisement is on screen.
    bool AdvertisingOnScreen() const;

    Vec3 offSet_{0, 0, 0};
    Vec3 qzCamInitPos_{0, 0, 0};
    float baseRotationSpeed_ = 0;
    Vec3 lastPos_{0, 0, 0};
    Vec3 lastRot_{0, 0, 0};
};

}  // namespace evo
