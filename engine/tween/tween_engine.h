#pragma once
// TweenEngine: the scene's tweens. It advances every running tween in the tween
// phase of the frame (after the scripts' frame steps and timers), game-time
// tweens by the scaled frame delta (so nothing moves at time scale 0),
// real-time ones by the unscaled delta.
//
// Reach it with Tweens(scene), which adds the engine on first use. A tween
// started before the tween phase takes its first step in this frame's phase; one
// started during the phase (by a completion) in the next frame's. A tween whose
// target object is destroyed dies silently: no further step, no completion.
// At time scale 0 a game-time tween does not advance at all: its delay does not
// count down and even a zero-duration tween waits.
//
// Colour, alpha and fill tweens of materials, images and texts are one-line
// helpers of their own areas over the generic To, with the material or widget
// as the target so that Kill(material) stops them:
//
//   Tween TweenColor(TweenEngine& e, Material& m, Color to, float d) {
//       return e.To(m, [&m] { return m.GetColor(); }, [&m](const Color& c) { m.SetColor(c); }, to, d);
//   }
//
// The setter runs only while the target lives, so capturing it by reference is safe.

#include <cstdint>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/core/random.h"
#include "engine/core/scene_system.h"
#include "engine/tween/shake_path.h"
#include "engine/tween/tween.h"
#include "engine/tween/tween_record.h"

namespace evo {

class Transform;

// How a rotation to Euler angles turns.
enum class RotateMode {
    Shortest,  // to the orientation those angles name, the short way round
    AsGiven,   // each angle runs from its current value (in [0, 360)) to the number
               // given, so (0, 360, 0) from rest is a whole turn
};

class TweenEngine final : public SceneSystem {
public:
    explicit TweenEngine(Scene& scene);
    ~TweenEngine() override;
    TweenEngine(const TweenEngine&) = delete;
    TweenEngine& operator=(const TweenEngine&) = delete;

    // World and local position to `to`.
    Tween Move(Transform& transform, const Vec3& to, float duration);
    Tween LocalMove(Transform& transform, const Vec3& to, float duration);
    // One axis of the world or local position; the other axes stay as others set them.
    Tween MoveX(Transform& t, float to, float d) { return MoveAxis(t, TweenProperty::Position, 0, to, d); }
    Tween MoveY(Transform& t, float to, float d) { return MoveAxis(t, TweenProperty::Position, 1, to, d); }
    Tween MoveZ(Transform& t, float to, float d) { return MoveAxis(t, TweenProperty::Position, 2, to, d); }
    Tween LocalMoveX(Transform& t, float to, float d) { return MoveAxis(t, TweenProperty::LocalPosition, 0, to, d); }
    Tween LocalMoveY(Transform& t, float to, float d) { return MoveAxis(t, TweenProperty::LocalPosition, 1, to, d); }
    Tween LocalMoveZ(Transform& t, float to, float d) { return MoveAxis(t, TweenProperty::LocalPosition, 2, to, d); }
    // Local scale to `to` (a float: the same on every axis).
    Tween Scale(Transform& transform, const Vec3& to, float duration);
    Tween Scale(Transform& transform, float to, float duration) { return Scale(transform, Vec3(to), duration); }
    // Swings the local scale out by `punch` and back to where it was (see PunchCurve).
    Tween PunchScale(Transform& transform, const Vec3& punch, float duration, int vibrato = 10,
                     float elasticity = 1);
    // Shakes the local position around where it was and ends there (see ShakePath);
    // the path is drawn from the game's generator or from `random`.
    Tween ShakePosition(Transform& transform, float duration, float strength, int vibrato = 10,
                        float randomness = 90, bool snapping = false, bool fadeOut = true);
    Tween ShakePosition(Transform& transform, float duration, const ShakeSettings& settings, Random& random);
    // World and local rotation to a quaternion, the short way round.
    Tween Rotate(Transform& transform, const Quat& to, float duration);
    Tween LocalRotate(Transform& transform, const Quat& to, float duration);
    // World and local rotation to Euler degrees (applied Z, X, Y).
    Tween Rotate(Transform& transform, const Vec3& eulerTo, float duration, RotateMode mode = RotateMode::Shortest);
    Tween LocalRotate(Transform& transform, const Vec3& eulerTo, float duration,
                      RotateMode mode = RotateMode::Shortest);

    // Any value from `from` to `to`, written through `setter`; the tween belongs to
    // `target` (killed with it, dies with it). Quaternions turn the short way.
    template <TweenValue T>
    Tween To(const Object& target, const T& from, const T& to, float duration,
             std::type_identity_t<std::function<void(const T&)>> setter) {
        Tween tween = Create(target, TweenProperty::Custom, MotionOf<T>(), PackTweenValue(to), duration);
        TweenRecord& r = At(tween.slot_);
        r.from = PackTweenValue(from);
        r.setter = std::move(setter);
        return tween;
    }
    // The same, starting from what `getter` returns when the tween starts (after its delay).
    template <TweenValue T>
    Tween To(const Object& target, std::type_identity_t<std::function<T()>> getter,
             std::type_identity_t<std::function<void(const T&)>> setter, const T& to, float duration) {
        Tween tween = Create(target, TweenProperty::Custom, MotionOf<T>(), PackTweenValue(to), duration);
        TweenRecord& r = At(tween.slot_);
        r.getter = std::move(getter);
        r.setter = std::move(setter);
        return tween;
    }

    // Stops every tween of `target`; with `complete` each first jumps to its final
    // value and runs its completion. Tweens started by those completions live on.
    // Returns how many were stopped.
    int Kill(const Object& target, bool complete = false);
    // Tweens running or waiting to start.
    std::size_t ActiveCount() const { return live_; }

    void OnTweens(Scene& scene) override;

private:
    friend class Tween;
    struct Entry {
        std::uint32_t slot;
        std::uint32_t generation;
    };

    template <TweenValue T>
    static constexpr TweenMotion MotionOf() {
        return std::same_as<T, Quat> ? TweenMotion::Slerp : TweenMotion::Lerp;
    }
    Tween MoveAxis(Transform& transform, TweenProperty property, int axis, float to, float duration);
    Tween Create(const Object& target, TweenProperty property, TweenMotion motion, const Vec4& to, float duration);
    // The record in `slot`, live or not.
    TweenRecord& At(std::uint32_t slot) { return chunks_[slot / kChunkSize][slot % kChunkSize]; }
    // Whether `r` is still the tween `entry` was made for.
    static bool IsLive(const TweenRecord& r, Entry entry) { return r.inUse && r.generation == entry.generation; }
    // The record of a live handle, or nullptr.
    TweenRecord* Find(Entry entry) {
        if (entry.slot >= slotCount_) return nullptr;
        TweenRecord& r = At(entry.slot);
        return IsLive(r, entry) ? &r : nullptr;
    }
    // Advances one tween by `dt` seconds of its time base.
    void Step(Entry entry, TweenRecord& record, double dt);
    // Reads the start value; false if the tween died doing it.
    bool Start(Entry entry, TweenRecord& record, Object& target);
    // Writes the value at eased progress `eased`; false if the tween died doing it.
    bool Apply(Entry entry, TweenRecord& record, Object& target, float eased);
    // Applies the final value, frees the slot, then runs the completion.
    void Complete(Entry entry);
    // Frees the slot; its callables are dropped when the slot is recycled, since one
    // of them may be running right now.
    void Release(std::uint32_t slot);
    void Recycle();

    Scene& scene_;
    static constexpr std::uint32_t kChunkSize = 64;
    // Tweens the slot lists have room for from the start, so that ending and
    // reusing tweens grows nothing mid-level.
    static constexpr std::size_t kRoom = 1024;
    std::vector<std::unique_ptr<TweenRecord[]>> chunks_;
    std::uint32_t slotCount_ = 0;
    std::vector<std::uint32_t> free_;
    std::vector<std::uint32_t> released_;
    // Tweens walked in the phase, and tweens started since the last walk.
    std::vector<Entry> active_;
    std::vector<Entry> pending_;
    std::size_t live_ = 0;
    // Some tween ended since active_ was last swept.
    bool compact_ = false;
};

// The tween engine of `scene`, added on first use.
TweenEngine& Tweens(Scene& scene);

}  // namespace evo
