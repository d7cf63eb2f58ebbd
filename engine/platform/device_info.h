#pragma once
// DeviceInfo: what the game reports about the device it runs on.

#include <string>

#include "engine/platform/system_language.h"

namespace evo {

struct DeviceInfo {
    std::string deviceId;           // stable for this installation
    std::string model;
    std::string operatingSystem;    // a one-line description with its version
    int memoryMegabytes = 0;        // system memory
    int processorCount = 0;
    int processorFrequencyMhz = 0;  // 0 when the system does not say
    std::string processorType;
    SystemLanguage language = SystemLanguage::Unknown;
};

}  // namespace evo
