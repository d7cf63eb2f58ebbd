/*
 * Tells the type registry about the kit's scripts and the execution order of each. The order
 * numbers carry the dependencies: a lower number goes earlier, so a type others rely on sits one
 * step below them. Moving a type between steps therefore changes what is ready when its creation
 * code runs.
 */
#include "kit/attribution/kit_services_types.h"

#include "core/execution_order.h"
#include "engine/core/type_registry.h"
#include "kit/analytics/ab_testing_manager.h"
#include "kit/analytics/ads.h"
#include "kit/analytics/analytics_manager.h"
#include "kit/analytics/request_manager.h"
#include "kit/analytics/utils_ads.h"
#include "kit/attribution/adjust_manager.h"
#include "kit/attribution/fb_manager.h"
#include "kit/attribution/mmp_manager.h"
#include "kit/attribution/rate_manager.h"
#include "kit/attribution/tenjin_manager.h"
#include "kit/i18n/gdpr_manager.h"
#include "kit/i18n/i18n_element.h"
#include "kit/i18n/i18n_manager.h"
#include "kit/i18n/i18n_resources_manager.h"
#include "kit/sound/sound_manager.h"
#include "kit/sound/vibration_manager.h"

namespace evo {

void RegisterKitServicesTypes() {
    using execution_order::kDefault;
    using execution_order::kKitManager;
    TypeRegistry& types = TypeRegistry::Get();
    // Managers that use BaseManager::OnCreate need no particular order among themselves to reach
    // the kit core: the first to run finds it for the rest.
    types.Register<RequestManager>(kKitManager);
    types.Register<ABTestingManager>(kKitManager);
    types.Register<AnalyticsManager>(kKitManager);
    types.Register<UtilsAds>(kKitManager);
    types.Register<Ads>(kKitManager);
    types.Register<SoundManager>(kKitManager);
    types.Register<VibrationManager>(kKitManager);
    types.Register<GdprManager>(kKitManager);
    // The tables load before the manager and every text that reads them.
    types.Register<I18nResourcesManager>(kKitManager - 1);
    types.Register<I18nManager>(kKitManager);
    types.Register<I18nElement>(kDefault);
    // The hub has its back-ends before the ads manager starts it.
    types.Register<MmpManager>(kKitManager - 1);
    // A back-end can be created after the hub, because the hub's creation step only stores
    // references; the SDKs start later, through MmpManager::Init.
    types.Register<AdjustManager>(kKitManager);
    types.Register<TenjinManager>(kKitManager);
    types.Register<FBManager>(kKitManager);
    types.Register<RateManager>(kKitManager);
}

}  // namespace evo
