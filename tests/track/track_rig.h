#pragma once
// TrackRig: the runner rig with track pieces put in the runner's way. Each
// piece is a static trigger box ahead of the start, built with its script's
// fields set before its creation step runs; Run steps the real frame loop
// while the runner runs into it.

#include <functional>
#include <string>
#include <vector>

#include "engine/physics/box_collider.h"
#include "engine/ui/text_label.h"
#include "tests/runner/runner_rig.h"
#include "track/floating_text.h"

namespace evo::test {

class TrackRig : public RunnerRig {
public:
    using RunnerRig::RunnerRig;

    // A trigger box tagged `tag` at (0, 0.5, z) carrying a T set up by `setUp`.
    template <class T>
    T& Place(const std::string& name, float z, const std::string& tag, const std::function<void(T&)>& setUp = {}) {
        Scene::BuildScope build(h.scene);
        BoxCollider& box = AddBox(name, {0, 0.5f, z}, {4, 2, 0.5f}, tag, true);
        T& script = box.Owner().AddComponent<T>();
        if (setUp) setUp(script);
        return script;
    }
    // Steps frames for `seconds` of game time.
    void Run(float seconds) { h.StepSeconds(seconds); }
    // The texts of the floating texts raised above the runner so far, oldest first.
    std::vector<std::string> FloatingTexts() const {
        std::vector<std::string> texts;
        for (SceneObject* copy : badge->floatingTextPos->Owner().Children()) {
            if (auto* text = copy->GetComponent<FloatingText>()) texts.push_back(text->tFloatingText->GetText());
        }
        return texts;
    }
};

}  // namespace evo::test
