/*
 * Copies the build settings into an AppInfo; installerName stays empty, as no setting supplies it.
 */
#include "engine/platform/app_info.h"

namespace evo {

AppInfo BuildAppInfo() {
    AppInfo info;
    info.version = EVO_APP_VERSION;
    info.packageId = EVO_PACKAGE_ID;
    info.productName = EVO_PRODUCT_NAME;
    info.developmentBuild = EVO_DEVELOPMENT_BUILD != 0;
    return info;
}

}  // namespace evo
