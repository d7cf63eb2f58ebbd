#pragma once
// Ref<T>: a weak, typed handle to an Object. A Ref to a destroyed object
// compares equal to nullptr; dereferencing it throws DeadReferenceError.
// Keep Refs, never raw pointers, across frames.


#include <string>

#include "engine/core/errors.h"
#include "engine/core/object.h"

namespace evo {

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : handle_(object ? static_cast<const Object*>(object)->Handle() : ObjectHandle{}) {}
    Ref(T& object) : Ref(&object) {}
    template <class U>
        requires std::is_convertible_v<U*, T*>
    Ref(const Ref<U>& other) : Ref(other.Get()) {}

    // Builds a Ref from a raw handle whose object the caller has checked to be a T.
    static Ref FromCheckedHandle(ObjectHandle handle) {
        Ref r;
        r.handle_ = handle;
        return r;
    }

    // The live object, or nullptr when destroyed or never set.
    T* Get() const { return static_cast<T*>(ObjectRegistry::Get().Resolve(handle_)); }
    // The live object; throws when it is gone.
    T& operator*() const { return Checked(); }
    T* operator->() const { return &Checked(); }
    explicit operator bool() const { return Get() != nullptr; }

    ObjectHandle Handle() const { return handle_; }
    // Reflection writes loaded references through this.
    ObjectHandle& MutableHandle() { return handle_; }
    void Reset() { handle_ = {}; }

    friend bool operator==(const Ref& a, std::nullptr_t) { return a.Get() == nullptr; }
    template <class U>
    friend bool operator==(const Ref& a, const Ref<U>& b) {
        // Two dead handles are both "none", whatever they once pointed at.
        const Object* pa = a.Get();
        const Object* pb = b.Get();
        return pa == pb;
    }
    friend bool operator==(const Ref& a, const T* b) { return a.Get() == b; }

private:
    T& Checked() const {
        T* object = Get();
        if (object == nullptr) {
            // The scene's report adds the script and object whose callback this was.
            throw DeadReferenceError("use of a missing or destroyed " + std::string(T::kTypeName) + " reference",
                                     handle_, T::kTypeName);
        }
        return *object;
    }

    ObjectHandle handle_;
};

}  // namespace evo
