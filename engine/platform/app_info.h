#pragma once
// AppInfo: what the game knows about its own build.

#include <string>

namespace evo {

struct AppInfo {
    std::string version;          // shown to players and sent to the back office
    std::string packageId;        // the store's identifier of the application
    std::string productName;      // the name players see
    std::string installerName;    // the store that installed it; empty when none did
    bool developmentBuild = false;
};

// This build's values, from the build settings EVO_APP_VERSION, EVO_PACKAGE_ID,
// EVO_PRODUCT_NAME and EVO_DEVELOPMENT_BUILD (on in Debug builds).
AppInfo BuildAppInfo();

}  // namespace evo
