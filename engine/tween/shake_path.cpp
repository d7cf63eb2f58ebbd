#include "engine/tween/shake_path.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/random.h"

namespace evo {

namespace {

constexpr float kTwoPi = 2 * std::numbers::pi_v<float>;

Vec3 RandomDirection(Random& random) {
    const float z = random.Range(-1.0f, 1.0f);
    const float angle = random.Range(0.0f, kTwoPi);
    const float r = std::sqrt(std::max(0.0f, 1 - z * z));
    return {r * std::cos(angle), r * std::sin(angle), z};
}

}  // namespace

Vec3 ShakePath::Point(int i) const {
    const int points = std::max(1, settings_.vibrato);
    if (i <= 0 || i > points) return {0, 0, 0};
    // Every point is drawn from its own stream, so any point can be found without
    // walking the ones before it.
    Random first(seed_);
    const Vec3 base = RandomDirection(first);
    Random random(seed_ ^ (static_cast<std::uint64_t>(i) * 0x9e3779b97f4a7c15ull));
    const Vec3 across = i % 2 == 1 ? base : -base;
    // Stray by up to half the randomness about an axis square to the line.
    const Vec3 helper = std::abs(base.x) < 0.9f ? kRight : kUp;
    const Vec3 u = glm::normalize(glm::cross(base, helper));
    const Vec3 w = glm::cross(base, u);
    const float spin = random.Range(0.0f, kTwoPi);
    const Vec3 axis = u * std::cos(spin) + w * std::sin(spin);
    const float stray = random.Range(0.0f, std::clamp(settings_.randomness, 0.0f, 360.0f) / 2);
    const Vec3 direction = AngleAxis(stray, axis) * across;
    const float fade = settings_.fadeOut ? 1 - static_cast<float>(i - 1) / static_cast<float>(points) : 1;
    return direction * (settings_.strength * fade);
}

Vec3 ShakePath::Offset(float t) const {
    if (t <= 0 || t >= 1) return {0, 0, 0};
    const int points = std::max(1, settings_.vibrato);
    // points + 1 straight legs: start, each point in turn, start.
    const float s = t * static_cast<float>(points + 1);
    const int leg = std::min(static_cast<int>(s), points);
    const Vec3 offset = glm::mix(Point(leg), Point(leg + 1), s - static_cast<float>(leg));
    return settings_.snapping ? glm::round(offset) : offset;
}

}  // namespace evo
