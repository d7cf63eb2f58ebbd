#pragma once
// ReuseQueue: a first-in first-out queue whose slots outlive what is taken off
// them, so values holding strings keep their storage: once the queue has been
// as long, a push assigns into a kept slot instead of allocating.

#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

namespace evo {

template <class T>
class ReuseQueue {
public:
    bool Empty() const { return count_ == 0; }
    std::size_t Size() const { return count_; }

    // The new back slot, still holding what it held last: the caller assigns every field.
    T& PushSlot() {
        if (count_ == slots_.size()) Grow();
        ++count_;
        return slots_[(head_ + count_ - 1) % slots_.size()];
    }

    // Takes the front off into `out`, whose storage the slot keeps in exchange.
    void PopInto(T& out) {
        using std::swap;
        swap(out, slots_[head_]);
        head_ = (head_ + 1) % slots_.size();
        --count_;
    }

private:
    // Doubles the slots, the front moved first so the order holds.
    void Grow() {
        std::rotate(slots_.begin(), slots_.begin() + static_cast<std::ptrdiff_t>(head_), slots_.end());
        head_ = 0;
        slots_.resize(slots_.empty() ? kFirstSlots : slots_.size() * 2);
    }

    static constexpr std::size_t kFirstSlots = 8;
    std::vector<T> slots_;
    std::size_t head_ = 0;
    std::size_t count_ = 0;
};

}  // namespace evo
