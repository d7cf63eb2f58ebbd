#include "app/bot/steering.h"

#include <algorithm>
#include <cmath>

#include "app/bot/bot_finger.h"

namespace evo {

namespace {

constexpr float kDegrees = 180.0f / 3.14159265f;
// Turns smaller than this are not worth a slide.
constexpr float kDeadPixels = 0.5f;
// The finger lifts before it goes further than this from the rest point (fraction of the width).
constexpr float kReach = 0.35f;

}  // namespace

float HeadingOf(Vec3 forward) { return std::atan2(forward.x, forward.z) * kDegrees; }

void Steer(BotFinger& finger, Vec2 screen, float x, float yawDegrees, float targetX, float sensitivity) {
    const Vec2 rest = SteeringRestPoint(screen);
    if (!finger.IsDown()) {
        // The touch itself turns nothing; the slides from the next frame on do.
        finger.Press(rest);
        return;
    }
    const float wanted = std::clamp(std::atan2(targetX - x, kAimDistance) * kDegrees, -kMaxHeading, kMaxHeading);
    const float pixels = (wanted - yawDegrees) / std::max(sensitivity, 1e-3f);
    if (std::abs(pixels) < kDeadPixels) return;
    // A turn wider than the finger can slide goes as far as it can; the rest
    // follows after the finger has lifted and touched down in the middle again.
    const Vec2 from = finger.Position();
    const float limit = kReach * screen.x;
    const float toX = std::clamp(from.x + pixels, rest.x - limit, rest.x + limit);
    if (std::abs(toX - from.x) < kDeadPixels) {
        finger.Release();
        return;
    }
    finger.MoveTo({toX, from.y});
}

}  // namespace evo
