#pragma once
// GuardedEvent<Args...>: the listeners of a widget or gesture event. Unlike a
// plain Event, each listener runs inside the scene's guard, so one that throws
// is reported and the next still runs; and a listener added with an owner goes
// silent once that owner is freed, so a handler that captured a destroyed
// script never runs. Listeners added while raising wait for the next raise;
// removed ones are skipped at once.

#include <cstdint>
#include <deque>
#include <exception>
#include <functional>

#include "engine/core/event.h"
#include "engine/core/object.h"

namespace evo {

class Scene;

// Reports a listener's error through `scene`; out of line, so that this header,
// in every widget's, needs no sight of the scene.
void ReportListenerError(Scene& scene, const Object* where, const char* hook, const char* what);

template <class... Args>
class GuardedEvent {
public:
    using Listener = std::function<void(Args...)>;

    // Subscribes; with an `owner`, the listener lives only as long as it.
    ListenerId AddListener(Listener listener, const Object* owner = nullptr) {
        const ListenerId id = ++nextId_;
        entries_.push_back({id, owner ? owner->Handle() : ObjectHandle{}, std::move(listener)});
        return id;
    }
    // Unsubscribes; an unknown id is ignored.
    void RemoveListener(ListenerId id) {
        for (auto& e : entries_) {
            if (e.id == id) e.id = 0;
        }
        if (raising_ == 0) Compact();
    }
    void RemoveAllListeners() {
        for (auto& e : entries_) e.id = 0;
        if (raising_ == 0) Compact();
    }
    // Listeners that would run now (owners alive).
    std::size_t ListenerCount() const {
        std::size_t n = 0;
        for (const auto& e : entries_) n += Runnable(e);
        return n;
    }

    // Calls every listener present when the raise began. A failure is reported
    // as `hook` of the listener's owner, or of `source` when it has none.
    void Invoke(Scene& scene, const Object* source, const char* hook, Args... args) {
        ++raising_;
        const std::size_t count = entries_.size();
        for (std::size_t i = 0; i < count; ++i) {
            // A deque keeps elements in place when listeners subscribe meanwhile.
            Entry& e = entries_[i];
            if (!Runnable(e)) continue;
            const Object* owner = ObjectRegistry::Get().Resolve(e.owner);
            try {
                e.listener(args...);
            } catch (const std::exception& error) {
                ReportListenerError(scene, owner ? owner : source, hook, error.what());
            }
        }
        if (--raising_ == 0) Compact();
    }

private:
    struct Entry {
        ListenerId id;
        ObjectHandle owner;
        Listener listener;
    };
    static bool Runnable(const Entry& e) {
        return e.id != 0 && (e.owner.IsNone() || ObjectRegistry::Get().Resolve(e.owner) != nullptr);
    }
    void Compact() {
        std::erase_if(entries_, [](const Entry& e) { return !Runnable(e); });
    }

    std::deque<Entry> entries_;
    ListenerId nextId_ = 0;
    int raising_ = 0;
};

}  // namespace evo
