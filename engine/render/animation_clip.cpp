/*
 * Samples channels independently: a binary search finds the keys around the time, and their blend
 * overwrites one part of one joint's pose. Key times must be sorted for the search to work.
 */
#include "engine/render/animation_clip.h"

#include <algorithm>

namespace evo {
namespace {

Vec3 Vec3At(const std::vector<float>& v, std::size_t key) { return {v[key * 3], v[key * 3 + 1], v[key * 3 + 2]}; }

Quat QuatAt(const std::vector<float>& v, std::size_t key) {
    // Keys store x, y, z, w, but the constructor takes w first.
    return glm::normalize(Quat(v[key * 4 + 3], v[key * 4], v[key * 4 + 1], v[key * 4 + 2]));
}

}  // namespace

void AnimationClip::Sample(float time, std::span<JointPose> poses) const {
    for (const ClipChannel& c : channels) {
        if (c.times.empty()) continue;
        // The keys a and b around `time`, and how far it is from a to b.
        const auto after = std::upper_bound(c.times.begin(), c.times.end(), time);
        const std::size_t b = std::min<std::size_t>(static_cast<std::size_t>(after - c.times.begin()), c.times.size() - 1);
        // With keys at 0, 1 and 2, time 0.5 gives a=0, b=1, t=0.5. Before the first key both are
        // 0, and from time 2 on both are 2, so the zero span holds the end value.
        const std::size_t a = after == c.times.begin() ? 0 : b == c.times.size() - 1 && time >= c.times.back() ? b : b - 1;
        const float span = c.times[b] - c.times[a];
        const float t = c.step || span <= 0 ? 0 : std::clamp((time - c.times[a]) / span, 0.0f, 1.0f);
        JointPose& pose = poses[static_cast<std::size_t>(c.joint)];
        switch (c.part) {
            case ClipPart::Translation: pose.translation = glm::mix(Vec3At(c.values, a), Vec3At(c.values, b), t); break;
            case ClipPart::Scale: pose.scale = glm::mix(Vec3At(c.values, a), Vec3At(c.values, b), t); break;
            case ClipPart::Rotation: pose.rotation = glm::slerp(QuatAt(c.values, a), QuatAt(c.values, b), t); break;
        }
    }
}

}  // namespace evo
