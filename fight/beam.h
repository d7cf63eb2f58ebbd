#pragma once
// Beam: the beam two finishing moves fire at the boss. It is drawn level at the
// height of its source, so a boss standing higher or lower is still hit square.

#include "core/qz_behaviour.h"

namespace evo {

class LineRenderer;

class Beam : public QZBehaviour {
    EVO_TYPE(Beam)

public:
    // The flare at the source, the flare at the target, the beam's body.
    Ref<SceneObject> startBeam;
    Ref<SceneObject> endBeam;
    Ref<SceneObject> beam;
    // The line drawn from source to target.
    Ref<LineRenderer> lineRenderer;
    // Source and target; set when the beam is fired.
    Ref<Transform> startPoint;
    Ref<Transform> endPoint;

    // Stores both ends and shows the beam.
    void ActivateAndSetpBeam(Ref<Transform> start, Ref<Transform> end);
    // Shows or hides the two flares and the body together.
    void SetBeamState(bool state);
    // Hides the beam.
    void DeActivateBeam();

    // Editor values.
    void Reflect(Reflector& r) override;
    // The line gets its two points.
    void OnFirstFrame() override;
    // Follows both ends while the line is shown.
    void OnFrame() override;
};

}  // namespace evo
