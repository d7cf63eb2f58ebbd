/*
 * Publishes the created core through the static `instance`, replacing any earlier one.
 */
#include "kit/qz_manager.h"

namespace evo {

void QZManager::OnCreate() { instance = this; }

}  // namespace evo
