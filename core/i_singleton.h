#pragma once
// ISingleton<T>: a script of which one instance lives at a time. A second one
// created while the first lives loses its script component (its scene object
// stays) and leaves Instance alone.
//
//   class BonusModule : public ISingleton<BonusModule> { ... };
//
// A subclass's creation step runs the base first; if the base rejected this
// script as a duplicate, IsDestroyPending() is then true and the subclass
// should stop too.

#include "core/module.h"

namespace evo {

// Removes a duplicate's script component at the end of the frame; out of line,
// so that this header needs no sight of the scene.
void DestroyDuplicateSingleton(Component& duplicate);

template <class T>
class ISingleton : public Module {
public:
    // The single live instance, or nullptr.
    static T* Instance() { return instance_.Get(); }
    // Replaces the instance.
    static void SetInstance(T* value) { instance_ = value; }
    // Forgets the instance.
    static void ResetInstance() { instance_.Reset(); }

    // Takes Instance, or removes this component when another one lives.
    void OnCreate() override {
        Module::OnCreate();
        if (instance_ != nullptr) {
            DestroyDuplicateSingleton(*this);
            return;
        }
        instance_ = static_cast<T*>(this);
    }
    // Gives Instance up when this is it.
    void OnDestroyed() override {
        Module::OnDestroyed();
        if (instance_.Get() == static_cast<T*>(this)) ResetInstance();
    }

private:
    static inline Ref<T> instance_;
};

}  // namespace evo
