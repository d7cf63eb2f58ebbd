#pragma once
// Points the game's preference store at `store` for one test's lifetime.

#include "engine/prefs/preference_store.h"

namespace evo::test {

class ScopedPreferences {
public:
    explicit ScopedPreferences(PreferenceStore& store) { SetPreferences(&store); }
    ~ScopedPreferences() { SetPreferences(nullptr); }
    ScopedPreferences(const ScopedPreferences&) = delete;
    ScopedPreferences& operator=(const ScopedPreferences&) = delete;
};

}  // namespace evo::test
