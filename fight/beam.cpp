/*
 * Stretches a two-point line and its two end flares between a pair of transforms.
 * ActivateAndSetpBeam stores the pair and switches the visuals on; OnFrame then reads both
 * positions anew, so the beam follows ends that move.
 */
#include "fight/beam.h"

#include "core/required.h"
#include "engine/core/reflect.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/render/line_renderer.h"

namespace evo {

void Beam::OnFirstFrame() { Required(lineRenderer, "lineRenderer").SetPositionCount(2); }

void Beam::OnFrame() {
    LineRenderer& line = Required(lineRenderer, "lineRenderer");
    // Null ends are the normal state before the first firing, so they lead to a quiet return.
    if (!line.Owner().ActiveInHierarchy() || startPoint == nullptr || endPoint == nullptr) return;
    const Vec3 source = startPoint->Position();
    const Vec3 target = endPoint->Position();
    // A source at (0, 2, 0) and a target at (1, 5, 10) put the far end at (1, 2, 10).
    const Vec3 levelTarget{target.x, source.y, target.z};
    line.SetPosition(0, source);
    line.SetPosition(1, levelTarget);
    Required(startBeam, "startBeam").GetTransform().SetPosition(source);
    Required(endBeam, "endBeam").GetTransform().SetPosition(levelTarget);
}

void Beam::ActivateAndSetpBeam(Ref<Transform> start, Ref<Transform> end) {
    startPoint = start;
    endPoint = end;
    SetBeamState(true);
}

void Beam::SetBeamState(bool state) {
    Required(startBeam, "startBeam").SetActive(state);
    Required(endBeam, "endBeam").SetActive(state);
    Required(beam, "beam").SetActive(state);
}

void Beam::DeActivateBeam() { SetBeamState(false); }

void Beam::Reflect(Reflector& r) {
    QZBehaviour::Reflect(r);
    r.Field("startBeam", startBeam);
    r.Field("endBeam", endBeam);
    r.Field("beam", beam);
    r.Field("lineRenderer", lineRenderer);
    r.Field("startPoint", startPoint);
    r.Field("endPoint", endPoint);
}

}  // namespace evo
