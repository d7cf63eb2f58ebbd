/*
 * Runs a scene's tweens out of a pool of reusable records addressed by slot and generation. The
 * starting calls fill a record through Create and queue it in pending_; OnTweens moves the queue
 * into active_ and steps the live entries, which pass through Start once, Apply on each step and
 * Complete at the end. Values travel as a Vec4, packed when read and unpacked when written.
 * Getters and setters may start or kill tweens, so after one returns the code checks IsLive before
 * it touches the record again.
 */
#include "engine/tween/tween_engine.h"

#include <algorithm>
#include <memory>

#include "engine/core/scene.h"
#include "engine/core/transform.h"
#include "engine/tween/punch_curve.h"

namespace evo {

namespace {

// Frame deltas are floats: sixty steps of 1/60 may fall a hair short of a second.
// A play this close to its end counts as finished.
constexpr double kTimeEpsilon = 1e-6;
// One bit per axis, x lowest: a tween of y alone carries 1 << 1 = 0b010.
constexpr std::uint8_t kAllAxes = 0b111;

Object* Resolve(ObjectHandle handle) { return ObjectRegistry::Get().Resolve(handle); }

Vec4 Read(const Transform& t, TweenProperty property) {
    switch (property) {
        case TweenProperty::Position: return PackTweenValue(t.Position());
        case TweenProperty::LocalPosition: return PackTweenValue(t.LocalPosition());
        case TweenProperty::LocalScale: return PackTweenValue(t.LocalScale());
        case TweenProperty::Rotation: return PackTweenValue(t.Rotation());
        case TweenProperty::LocalRotation: return PackTweenValue(t.LocalRotation());
        case TweenProperty::Custom: break;
    }
    return Vec4(0);
}

// Axes whose bit is clear keep the value they have at the moment of writing, so separate tweens of
// x and y on one transform do not undo each other. With axes 0b010, current (1, 2, 3) and value
// (0, 9, 0) give (1, 9, 3).
Vec3 Merge(const Vec3& current, const Vec4& value, std::uint8_t axes) {
    if (axes == kAllAxes) return Vec3(value);
    Vec3 merged = current;
    for (int i = 0; i < 3; ++i) {
        if (axes & (1u << i)) merged[i] = value[i];
    }
    return merged;
}

void Write(Transform& t, TweenProperty property, std::uint8_t axes, const Vec4& value) {
    switch (property) {
        case TweenProperty::Position: t.SetPosition(Merge(t.Position(), value, axes)); break;
        case TweenProperty::LocalPosition: t.SetLocalPosition(Merge(t.LocalPosition(), value, axes)); break;
        case TweenProperty::LocalScale: t.SetLocalScale(Merge(t.LocalScale(), value, axes)); break;
        case TweenProperty::Rotation: t.SetRotation(UnpackTweenValue<Quat>(value)); break;
        case TweenProperty::LocalRotation: t.SetLocalRotation(UnpackTweenValue<Quat>(value)); break;
        case TweenProperty::Custom: break;
    }
}

Vec4 Evaluate(const TweenRecord& r, float eased) {
    switch (r.motion) {
        // glm::mix does not clamp, so an ease that goes past 1 overshoots `to` as intended.
        case TweenMotion::Lerp: return glm::mix(r.from, r.to, eased);
        case TweenMotion::Slerp: return PackTweenValue(r.arc.At(eased));
        // Blending the angles before the conversion keeps whole turns: from 0 to 360 passes 180
        // halfway, while a blend of the two quaternions would find equal rotations and stand
        // still.
        case TweenMotion::Euler: return PackTweenValue(EulerToQuat(glm::mix(Vec3(r.from), Vec3(r.to), eased)));
        // Here `to` holds the punch vector, not a destination. The curve is 0 at both ends, so the
        // value finishes at `from`.
        case TweenMotion::Punch: return r.from + r.to * PunchCurve(eased, r.vibrato, r.elasticity);
        case TweenMotion::Shake: return r.from + Vec4(r.shake.Offset(eased), 0);
    }
    return r.to;
}

// Progress along the curve: plays of a yoyo alternate direction.
float Eased(const TweenRecord& r, float progress, int play) {
    // Plays count from 0, so plays 1, 3, 5 run backwards, and a yoyo of two plays ends where it
    // began.
    const bool backwards = r.loopType == LoopType::Yoyo && play % 2 == 1;
    return EvaluateEase(r.ease, backwards ? 1 - progress : progress, r.flashCount);
}

template <class T>
void CallSetter(const std::function<void(const T&)>& setter, const Vec4& value) {
    setter(UnpackTweenValue<T>(value));
}
// std::visit needs an overload for every alternative; this one makes a record without a setter do
// nothing.
void CallSetter(std::monostate, const Vec4&) {}

template <class T>
Vec4 CallGetter(const std::function<T()>& getter) {
    return PackTweenValue(getter());
}
Vec4 CallGetter(std::monostate) { return Vec4(0); }

}  // namespace

TweenEngine::TweenEngine(Scene& scene) : scene_(scene) {
    // This makes room for 1024 / 64 = 16 chunk pointers only; the records themselves are allocated
    // by Create as slots are first needed.
    chunks_.reserve(kRoom / kChunkSize);
    free_.reserve(kRoom);
    released_.reserve(kRoom);
    active_.reserve(kRoom);
    pending_.reserve(kRoom);
}

TweenEngine::~TweenEngine() = default;

Tween TweenEngine::Create(const Object& target, TweenProperty property, TweenMotion motion, const Vec4& to,
                          float duration) {
    std::uint32_t slot;
    if (!free_.empty()) {
        slot = free_.back();
        free_.pop_back();
    } else {
        // Slots are numbered in order, so 0, 64, 128 and so on are the first of their chunk.
        slot = slotCount_++;
        // Records live in fixed chunks: they keep their address while callbacks start more.
        if (slot % kChunkSize == 0) chunks_.push_back(std::make_unique<TweenRecord[]>(kChunkSize));
    }
    TweenRecord& r = At(slot);
    // The generation must survive the reset below. If it fell back to its initial value, an old
    // handle to this slot could match the new tween.
    const std::uint32_t generation = r.generation;
    r = TweenRecord{};
    r.generation = generation;
    r.inUse = true;
    r.target = target.Handle();
    r.property = property;
    r.motion = motion;
    r.to = to;
    r.duration = std::max(duration, 0.0f);
    // Queued rather than put in active_, which OnTweens may be walking. The wait also lets callers
    // fill in the rest of the record after Create returns, before any step sees it.
    pending_.push_back({slot, generation});
    ++live_;
    return Tween(this, slot, generation);
}

Tween TweenEngine::Move(Transform& transform, const Vec3& to, float duration) {
    return Create(transform, TweenProperty::Position, TweenMotion::Lerp, PackTweenValue(to), duration);
}

Tween TweenEngine::LocalMove(Transform& transform, const Vec3& to, float duration) {
    return Create(transform, TweenProperty::LocalPosition, TweenMotion::Lerp, PackTweenValue(to), duration);
}

Tween TweenEngine::MoveAxis(Transform& transform, TweenProperty property, int axis, float to, float duration) {
    Vec4 value(0);
    value[axis] = to;
    Tween tween = Create(transform, property, TweenMotion::Lerp, value, duration);
    // The zeros in the other components of `value` are never written, because Merge takes only the
    // axis marked here.
    At(tween.slot_).axes = static_cast<std::uint8_t>(1u << axis);
    return tween;
}

Tween TweenEngine::Scale(Transform& transform, const Vec3& to, float duration) {
    return Create(transform, TweenProperty::LocalScale, TweenMotion::Lerp, PackTweenValue(to), duration);
}

Tween TweenEngine::PunchScale(Transform& transform, const Vec3& punch, float duration, int vibrato,
                              float elasticity) {
    Tween tween = Create(transform, TweenProperty::LocalScale, TweenMotion::Punch, PackTweenValue(punch), duration);
    TweenRecord& r = At(tween.slot_);
    r.vibrato = vibrato;
    r.elasticity = elasticity;
    return tween;
}

Tween TweenEngine::ShakePosition(Transform& transform, float duration, float strength, int vibrato, float randomness,
                                 bool snapping, bool fadeOut) {
    return ShakePosition(transform, duration, ShakeSettings{strength, vibrato, randomness, snapping, fadeOut},
                         GameRandom());
}

Tween TweenEngine::ShakePosition(Transform& transform, float duration, const ShakeSettings& settings,
                                 Random& random) {
    Tween tween = Create(transform, TweenProperty::LocalPosition, TweenMotion::Shake, Vec4(0), duration);
    // A shake draws one number from `random`, whatever its vibrato, and every play of it follows
    // the same path.
    At(tween.slot_).shake = ShakePath(settings, random.NextU64());
    return tween;
}

Tween TweenEngine::Rotate(Transform& transform, const Quat& to, float duration) {
    return Create(transform, TweenProperty::Rotation, TweenMotion::Slerp, PackTweenValue(to), duration);
}

Tween TweenEngine::LocalRotate(Transform& transform, const Quat& to, float duration) {
    return Create(transform, TweenProperty::LocalRotation, TweenMotion::Slerp, PackTweenValue(to), duration);
}

Tween TweenEngine::Rotate(Transform& transform, const Vec3& eulerTo, float duration, RotateMode mode) {
    // Shortest becomes a quaternion and follows an arc; otherwise the angles are kept as numbers,
    // so turns beyond 180 degrees are not lost.
    if (mode == RotateMode::Shortest) return Rotate(transform, EulerToQuat(eulerTo), duration);
    return Create(transform, TweenProperty::Rotation, TweenMotion::Euler, PackTweenValue(eulerTo), duration);
}

Tween TweenEngine::LocalRotate(Transform& transform, const Vec3& eulerTo, float duration, RotateMode mode) {
    if (mode == RotateMode::Shortest) return LocalRotate(transform, EulerToQuat(eulerTo), duration);
    return Create(transform, TweenProperty::LocalRotation, TweenMotion::Euler, PackTweenValue(eulerTo), duration);
}

// The slot must be live: releasing it twice would lower live_ twice and hand the slot out to two
// tweens. Raising the generation makes existing handles and entries stale for good, even after
// reuse. The slot goes to released_ rather than free_, so Create cannot overwrite a callable that
// is still running.
void TweenEngine::Release(std::uint32_t slot) {
    TweenRecord& r = At(slot);
    r.inUse = false;
    ++r.generation;
    released_.push_back(slot);
    --live_;
    compact_ = true;
}

// Called at the top of OnTweens, before the walk runs any callback, so the callables of ended
// tweens can be destroyed and their slots offered to Create.
void TweenEngine::Recycle() {
    for (std::uint32_t slot : released_) {
        TweenRecord& r = At(slot);
        r.setter = std::monostate{};
        r.getter = std::monostate{};
        r.onComplete = nullptr;
        free_.push_back(slot);
    }
    released_.clear();
}

bool TweenEngine::Start(Entry entry, TweenRecord& r, Object& target) {
    // Set before the getter runs: a getter that completes its own tween reaches Complete, which
    // would otherwise call Start, and the getter, a second time.
    r.started = true;
    // The start value comes from the transform, from the getter, or, with neither, stays the
    // `from` that To stored.
    if (r.property != TweenProperty::Custom) {
        const Vec4 current = Read(static_cast<const Transform&>(target), r.property);
        r.from = r.motion == TweenMotion::Euler ? PackTweenValue(QuatToEuler(UnpackTweenValue<Quat>(current)))
                                                : current;
    } else if (!std::holds_alternative<std::monostate>(r.getter)) {
        Vec4 from(0);
        const bool ok = scene_.Guard(target, "a tween's start", [&] {
            from = std::visit([](const auto& getter) { return CallGetter(getter); }, r.getter);
        });
        // The getter may have killed this very tween.
        if (!IsLive(r, entry)) return false;
        // Without a start value there is nothing to blend from, so the tween ends here without its
        // completion.
        if (!ok) {
            Release(entry.slot);
            return false;
        }
        r.from = from;
    }
    if (r.motion == TweenMotion::Slerp) {
        // The arc needs both ends, so it can only be built now; later steps reuse it.
        r.arc = RotationArc(UnpackTweenValue<Quat>(r.from), UnpackTweenValue<Quat>(r.to));
    }
    return true;
}

bool TweenEngine::Apply(Entry entry, TweenRecord& r, Object& target, float eased) {
    const Vec4 value = Evaluate(r, eased);
    if (r.property != TweenProperty::Custom) {
        Write(static_cast<Transform&>(target), r.property, r.axes, value);
        return true;
    }
    // The setter may start or kill tweens, this one included.
    const bool ok = scene_.Guard(target, "a tween", [&] {
        std::visit([&](const auto& setter) { CallSetter(setter, value); }, r.setter);
    });
    // Liveness comes before `ok`: a setter may kill the tween and then fail, and the slot must not
    // be released again.
    if (!IsLive(r, entry)) return false;
    if (!ok) {
        // A setter that throws would throw every frame: the tween stops.
        Release(entry.slot);
        return false;
    }
    return true;
}

// Ends a tween early or on time: it starts it if need be, applies the final value, releases the
// slot and only then runs the completion. By that time the tween's handle already reports
// inactive, and the action may freely start new tweens.
void TweenEngine::Complete(Entry entry) {
    TweenRecord& r = At(entry.slot);
    // A setter that kills its own target, completing, must not finish it twice.
    if (!IsLive(r, entry) || r.completing) return;
    r.completing = true;
    Object* target = Resolve(r.target);
    if (target == nullptr) {
        Release(entry.slot);
        return;
    }
    // A tween completed during its delay still needs its start value, since a punch, a shake or a
    // yoyo with an even number of plays ends there.
    if (!r.started && !Start(entry, r, *target)) return;
    // The index of the last play decides the final direction: 4 loops give play 3, which a yoyo
    // runs backwards. An endless tween finishes the play it is in.
    const int lastPlay = r.loops < 0 ? r.loopsDone : r.loops - 1;
    if (!Apply(entry, r, *target, Eased(r, 1, lastPlay))) return;
    // Moved to a local so that the action no longer depends on the record, which is given up
    // before it runs.
    std::function<void()> done = std::move(r.onComplete);
    const ObjectHandle handle = r.target;
    Release(entry.slot);
    if (!done) return;
    // Looked up again: the final setter may have ended the target's life.
    if (Object* object = Resolve(handle)) scene_.Guard(*object, "a tween's completion", done);
}

void TweenEngine::Step(Entry entry, TweenRecord& r, double dt) {
    Object* target = Resolve(r.target);
    if (target == nullptr) {
        Release(entry.slot);
        return;
    }
    if (r.delayLeft > 0) {
        // With 0.01 s left and a step of 0.016, delayLeft becomes -0.006 and the first play
        // receives 0.006.
        r.delayLeft -= dt;
        if (r.delayLeft > kTimeEpsilon) return;
        // What is left of this frame after the delay goes to the first play.
        dt = std::max(0.0, -r.delayLeft);
        r.delayLeft = 0;
    }
    if (!r.started && !Start(entry, r, *target)) return;
    // Handled apart because the loop below could never use up a zero duration and the division
    // would fail. Even an endless tween completes at once here.
    if (r.duration <= kTimeEpsilon) {
        Complete(entry);
        return;
    }
    r.elapsed += dt;
    // One long frame may finish several plays. With a duration of 0.5 and 1.2 elapsed, two plays
    // are counted and 0.2 carries into the third, so loops keep time whatever the frame rate.
    while (r.elapsed >= r.duration - kTimeEpsilon) {
        if (r.loops >= 0 && r.loopsDone + 1 >= r.loops) {
            Complete(entry);
            return;
        }
        // A play accepted just short of its end would leave a tiny negative remainder; the clamp
        // holds it at zero.
        r.elapsed = std::max(0.0, r.elapsed - r.duration);
        ++r.loopsDone;
    }
    const float progress = static_cast<float>(r.elapsed / r.duration);
    Apply(entry, r, *target, Eased(r, progress, r.loopsDone));
}

void TweenEngine::OnTweens(Scene& scene) {
    Recycle();
    active_.insert(active_.end(), pending_.begin(), pending_.end());
    pending_.clear();
    const FrameClock& clock = scene.Clock();
    const double gameDelta = clock.DeltaTime();
    const double realDelta = clock.UnscaledDeltaTime();
    // Tweens started during the walk wait in pending_ for the next frame.
    const std::size_t count = active_.size();
    for (std::size_t i = 0; i < count; ++i) {
        const Entry entry = active_[i];
        TweenRecord& r = At(entry.slot);
        // An earlier tween's callback may have killed this one during the same walk.
        if (!IsLive(r, entry)) continue;
        const double dt = r.realTime ? realDelta : gameDelta;
        if (dt > 0) Step(entry, r, dt);
    }
    if (compact_) {
        // Swept after the walk, since erasing inside it would shift the entries still to be
        // visited.
        std::erase_if(active_, [this](const Entry& e) { return !IsLive(At(e.slot), e); });
        compact_ = false;
    }
}

int TweenEngine::Kill(const Object& target, bool complete) {
    const ObjectHandle handle = target.Handle();
    int killed = 0;
    // Only the tweens that exist now: completions may start new ones on the same target.
    for (std::vector<Entry>* list : {&active_, &pending_}) {
        const std::size_t count = list->size();
        for (std::size_t i = 0; i < count; ++i) {
            // Copied and read by index, because a completion that starts a tween can grow pending_
            // and move its storage.
            const Entry entry = (*list)[i];
            const TweenRecord& r = At(entry.slot);
            // A tween already in Complete is left alone and not counted: its own final setter may
            // have called Kill, and releasing it here would cost it its completion.
            if (!IsLive(r, entry) || r.target != handle || r.completing) continue;
            ++killed;
            if (complete) {
                Complete(entry);
            } else {
                Release(entry.slot);
            }
        }
    }
    return killed;
}

TweenEngine& Tweens(Scene& scene) {
    if (auto* engine = scene.FindSystem<TweenEngine>()) return *engine;
    return scene.AddSystem<TweenEngine>(scene);
}

}  // namespace evo
