#include "engine/core/object.h"

namespace evo {

// Constant-initialised, so statics of other files may register objects; the
// libc++ of the browser build (before 15) has no constexpr vector, where clang
// still initialises this empty registry statically.
#if defined(_LIBCPP_VERSION) && _LIBCPP_VERSION < 15000
ObjectRegistry ObjectRegistry::instance_;
#else
constinit ObjectRegistry ObjectRegistry::instance_;
#endif

ObjectHandle ObjectRegistry::Add(Object* object) {
    std::uint32_t index;
    if (!free_.empty()) {
        index = free_.back();
        free_.pop_back();
    } else {
        index = static_cast<std::uint32_t>(slots_.size());
        slots_.push_back({});
    }
    Slot& slot = slots_[index];
    slot.object = object;
    // Generation 0 means "none", so skip it when the counter wraps.
    if (++slot.generation == 0) slot.generation = 1;
    ++live_;
    return {index, slot.generation};
}

void ObjectRegistry::Remove(ObjectHandle handle) {
    if (handle.index >= slots_.size()) return;
    Slot& slot = slots_[handle.index];
    if (slot.generation != handle.generation || slot.object == nullptr) return;
    slot.object = nullptr;
    // Bump now so stale handles stop resolving even before the slot is reused.
    if (++slot.generation == 0) slot.generation = 1;
    free_.push_back(handle.index);
    --live_;
}

Object::Object() : handle_(ObjectRegistry::Get().Add(this)) {}

Object::~Object() { ObjectRegistry::Get().Remove(handle_); }

}  // namespace evo
