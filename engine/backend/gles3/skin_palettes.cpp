/*
 * Turns animator states into joint matrices, one entry per live skinned renderer. Update marks the
 * entries unseen, poses each renderer it meets through the shared scratch poses current_ and
 * previous_, then drops the entries left unmarked. For only looks up what the last Update stored,
 * so Update has to run first.
 */
#include "engine/backend/gles3/skin_palettes.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/animator.h"
#include "engine/core/scene_object.h"
#include "engine/render/skinned_mesh_renderer.h"

namespace evo {
namespace {

// Seconds into a clip of `duration` for a state `normalizedTime` lengths in.
float ClipTime(const AnimatorState& state, float normalizedTime, float duration) {
    // With a duration of 2 and a normalized time of 1.25, a looping state gives 0.5 seconds and a
    // held one gives 2.
    const float t = state.loop ? normalizedTime - std::floor(normalizedTime) : std::clamp(normalizedTime, 0.0f, 1.0f);
    return t * duration;
}

}  // namespace

void SkinPalettes::Sample(const Model& model, const AnimatorState* state, float normalizedTime,
                          std::vector<JointPose>& poses) {
    // The rest pose goes in first, so a missing state or clip still leaves a full pose. `poses`
    // must already hold skeleton.Size() elements.
    const Skeleton& skeleton = model.GetSkeleton();
    for (std::size_t j = 0; j < skeleton.Size(); ++j) poses[j] = skeleton.Joints()[j].rest;
    if (!state) return;
    const AnimationClip* clip = model.FindClip(state->name);
    if (!clip) clip = model.FindClip("Idle");
    if (clip) clip->Sample(ClipTime(*state, normalizedTime, clip->duration), {poses.data(), skeleton.Size()});
}

void SkinPalettes::Update(const RenderSystem& render) {
    for (Skin& e : entries_) e.seen = false;
    for (const Ref<Renderer>& ref : render.Renderers()) {
        const auto* renderer = dynamic_cast<const SkinnedMeshRenderer*>(ref.Get());
        if (!renderer || !renderer->IsLive()) continue;
        const Model* model = renderer->GetModel().Get();
        if (!model || model->GetSkeleton().Empty()) continue;
        auto entry = std::find_if(entries_.begin(), entries_.end(), [&](const Skin& e) { return e.renderer == renderer; });
        if (entry == entries_.end()) entry = entries_.insert(entries_.end(), Skin{renderer, false, 0, {}});
        entry->seen = true;

        const Animator* animator = Animator::OnOrAbove(renderer->Owner());
        const AnimatorState* state = animator ? animator->CurrentState() : nullptr;
        Sample(*model, state, animator ? animator->NormalizedTime() : 0, current_);
        // A previous state means a cross-fade is running; its pose needs its own buffer because
        // current_ is already filled.
        if (const AnimatorState* left = animator ? animator->PreviousState() : nullptr) {
            Sample(*model, left, animator->PreviousNormalizedTime(), previous_);
            const float w = animator->BlendWeight();
            for (std::size_t j = 0; j < model->GetSkeleton().Size(); ++j) {
                current_[j] = JointPose::Blend(previous_[j], current_[j], w);
            }
        }
        const std::size_t n = model->GetSkeleton().Size();
        entry->joints = static_cast<std::uint32_t>(n);
        // Only the first n matrices are written; later ones may be stale, so readers must stop at
        // `joints`.
        model->GetSkeleton().Palette({current_.data(), n}, {entry->palette.data(), n});
    }
    // Renderers gone or hidden give their room back (erasing never allocates).
    std::erase_if(entries_, [](const Skin& e) { return !e.seen; });
}

// The pointer lasts only until the next Update, which may move or erase entries.
const SkinPalettes::Skin* SkinPalettes::For(const Renderer& renderer) const {
    for (const Skin& e : entries_) {
        if (e.renderer == &renderer) return &e;
    }
    return nullptr;
}

}  // namespace evo
