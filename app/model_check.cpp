/*
 * Collects the faults of one object's models as lines of text, in the order they are found.
 * ModelProblems looks for a renderer and a hero on the object and hands each to its own check;
 * both append to the same list and send part names through CheckPart. A model that is not set is
 * passed over without a line.
 */
#include "app/model_check.h"

#include "engine/anim/animator.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "runner/hero.h"

namespace evo {
namespace {

void CheckPart(const Model& model, const std::string& part, const std::string& where, std::vector<std::string>& out) {
    // An empty part name passes: only a name that was given must be found.
    if (!part.empty() && model.FindPart(part) == nullptr) {
        out.push_back(where + ": model '" + model.Path() + "' has no part '" + part + "'");
    }
}

void CheckRenderer(const SkinnedMeshRenderer& renderer, std::vector<std::string>& out) {
    const Model* model = renderer.GetModel().Get();
    if (model == nullptr) return;
    CheckPart(*model, renderer.Part(), "component SkinnedMeshRenderer, field 'part'", out);
    // Clips are asked for only where a skeleton and a controller are both present.
    if (model->GetSkeleton().Empty()) return;
    const Animator* animator = Animator::OnOrAbove(renderer.Owner());
    const AnimatorController* controller = animator ? animator->Controller().Get() : nullptr;
    if (controller == nullptr) return;
    // States and clips are matched by name alone, so a state 'Run' needs a clip 'Run', and each
    // state without one gets its own line.
    for (const AnimatorState& state : controller->States()) {
        if (model->FindClip(state.name) == nullptr) {
            out.push_back("component SkinnedMeshRenderer, field 'model': model '" + model->Path() + "' has no clip '" +
                          state.name + "' for the state of that name of '" + controller->Path() + "'");
        }
    }
}

void CheckHero(const Hero& hero, std::vector<std::string>& out) {
    if (const Model* start = hero.startModel.Get()) CheckPart(*start, hero.startPart, "component Hero, field 'startPart'", out);
    const Model* evolved = hero.evoModel.Get();
    if (evolved == nullptr) return;
    // Counts only when a body renderer is set: two entries give a line, three or more pass.
    if (hero.bodyRenderer != nullptr && hero.evoParts.size() < 3) {
        out.push_back("component Hero, field 'evoParts': names " + std::to_string(hero.evoParts.size()) +
                      " parts; stages 2, 3 and 4 need one each");
    }
    // Runs even after the line above, so the names in a short list are still checked.
    for (std::size_t i = 0; i < hero.evoParts.size(); ++i) {
        CheckPart(*evolved, hero.evoParts[i], "component Hero, field 'evoParts[" + std::to_string(i) + "]'", out);
    }
}

}  // namespace

std::vector<std::string> ModelProblems(const SceneObject& object) {
    std::vector<std::string> out;
    if (const auto* renderer = object.GetComponent<SkinnedMeshRenderer>()) CheckRenderer(*renderer, out);
    if (const auto* hero = object.GetComponent<Hero>()) CheckHero(*hero, out);
    return out;
}

}  // namespace evo
