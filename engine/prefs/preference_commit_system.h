#pragma once
// PreferenceCommitSystem: makes the store durable at the end of every frame that
// wrote, and flushes it when the application pauses or quits. Add it after the
// other systems so that their end-of-frame writes go out in the same frame.

#include "engine/core/scene_system.h"
#include "engine/prefs/preference_store.h"

namespace evo {

class PreferenceCommitSystem final : public SceneSystem {
public:
    explicit PreferenceCommitSystem(PreferenceStore& store) : store_(store) {}

    // Commits the frame's writes (nothing happens when there were none).
    void OnEndOfFrame(Scene&) override { store_.Commit(); }
    // Flushes on pause (not on resume).
    void OnPause(Scene&, bool paused) override;
    // Flushes after the scripts' quit hooks have written their last values.
    void OnQuit(Scene&) override { store_.Flush(); }

private:
    PreferenceStore& store_;
};

}  // namespace evo
