#pragma once
// AnimationClip: keyed motion of a skeleton's joints. Each channel keys one
// part (translation, rotation or scale) of one joint at increasing times;
// between keys the values are interpolated linearly (rotations along the
// shorter arc) or held (step keys). Joints without a channel keep their rest
// pose.

#include <span>
#include <string>
#include <vector>

#include "engine/render/skeleton.h"

namespace evo {

enum class ClipPart { Translation, Rotation, Scale };

struct ClipChannel {
    int joint = 0;
    ClipPart part = ClipPart::Translation;
    bool step = false;
    std::vector<float> times;
    // Three floats a key for translation and scale, four (x, y, z, w) for rotation.
    std::vector<float> values;
};

struct AnimationClip {
    std::string name;
    // The time of the last key, in seconds.
    float duration = 0;
    std::vector<ClipChannel> channels;

    // Overwrites the keyed parts of `poses` (one per joint) with their values at `time` seconds, clamped to the keys.
    void Sample(float time, std::span<JointPose> poses) const;
};

}  // namespace evo
