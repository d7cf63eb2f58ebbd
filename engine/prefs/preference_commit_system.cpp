/*
 * Flushes when pausing, since a suspended process may never resume.
 */
#include "engine/prefs/preference_commit_system.h"

namespace evo {

void PreferenceCommitSystem::OnPause(Scene&, bool paused) {
    if (paused) store_.Flush();
}

}  // namespace evo
