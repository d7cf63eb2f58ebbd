#pragma once
// Event<Args...>: a list of listeners raised in subscription order. Listeners
// added or removed while the event is being raised take effect on the next raise
// (removed ones are skipped at once).

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace evo {

// Identifies one subscription, for removal.
using ListenerId = std::uint64_t;

template <class... Args>
class Event {
public:
    using Listener = std::function<void(Args...)>;

    // Subscribes and returns the id to unsubscribe with.
    ListenerId AddListener(Listener listener) {
        const ListenerId id = ++nextId_;
        entries_.push_back(std::make_unique<Entry>(Entry{id, std::move(listener)}));
        return id;
    }
    // Unsubscribes; an unknown id is ignored.
    void RemoveListener(ListenerId id) {
        for (auto& e : entries_) {
            if (e->id == id) e->id = 0;
        }
        if (raising_ == 0) Compact();
    }
    void RemoveAllListeners() {
        for (auto& e : entries_) e->id = 0;
        if (raising_ == 0) Compact();
    }
    // Calls every listener present when the raise began.
    // A listener that throws stops the raise; the exception reaches the caller.
    void Invoke(Args... args) {
        // Entries are heap nodes, so a listener adding listeners cannot move the
        // one being called; removal only marks until the outermost raise ends.
        struct Raising {
            Event& event;
            explicit Raising(Event& e) : event(e) { ++event.raising_; }
            ~Raising() {
                if (--event.raising_ == 0) event.Compact();
            }
        } raising(*this);
        const std::size_t count = entries_.size();
        for (std::size_t i = 0; i < count; ++i) {
            Entry& entry = *entries_[i];
            if (entry.id != 0) entry.listener(args...);
        }
    }
    std::size_t ListenerCount() const {
        std::size_t n = 0;
        for (auto& e : entries_) n += e->id != 0;
        return n;
    }

private:
    struct Entry {
        ListenerId id;
        Listener listener;
    };
    void Compact() {
        std::erase_if(entries_, [](const std::unique_ptr<Entry>& e) { return e->id == 0; });
    }
    std::vector<std::unique_ptr<Entry>> entries_;
    ListenerId nextId_ = 0;
    int raising_ = 0;
};

}  // namespace evo
