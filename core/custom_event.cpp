/*
 * Reaches the analytics manager through the kit core's static pointer, testing both links before
 * passing key and amount on unchanged.
 */
#include "core/custom_event.h"

#include "core/qz_behaviour.h"
#include "kit/analytics/analytics_manager.h"
#include "kit/core/qz_manager.h"

namespace evo {

void CountCustomEvent(int key, int amount) {
    if (QZBehaviour::QZMANAGER == nullptr) return;
    if (const Ref<AnalyticsManager> analytics = QZBehaviour::QZMANAGER->analyticsManager(); analytics != nullptr) {
        analytics->AddCustomEvent(key, amount);
    }
}

}  // namespace evo
