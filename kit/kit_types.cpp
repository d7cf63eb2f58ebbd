#include "kit/kit_types.h"

#include "core/execution_order.h"
#include "engine/content/asset_types.h"
#include "engine/core/type_registry.h"
#include "kit/ads/ad_view.h"
#include "kit/ads/ads_manager.h"
#include "kit/attribution/kit_services_types.h"
#include "kit/core/qz_config.h"
#include "kit/core/qz_manager.h"
#include "kit/data/no_internet_manager.h"
#include "kit/data/push_notification_manager.h"
#include "kit/data/qz_data_manager.h"
#include "kit/data/setting_manager.h"
#include "kit/data/sound_resources_manager.h"

namespace evo {

void RegisterKitTypes() {
    TypeRegistry& types = TypeRegistry::Get();
    // The core's creation step comes first: it counts the launch and attaches
    // the launch and retention events before the ads manager starts the hub.
    types.Register<QZManager>(execution_order::kKitCore);
    constexpr int kManager = execution_order::kKitManager;
    types.Register<QZDataManager>(kManager);
    types.Register<AdsManager>(kManager);
    types.Register<AdView>(kManager);
    types.Register<NoInternetManager>(kManager);
    types.Register<PushNotificationManager>(kManager);
    types.Register<SettingManager>(kManager);
    types.Register<SoundResourcesManager>(kManager);
    AssetTypes::Get().RegisterJsonType<QZConfig>();
    // Analytics and requests, sound, consent and localisation, attribution.
    RegisterKitServicesTypes();
}

}  // namespace evo
