#pragma once
// Desktop device facts, read from the Linux system files.

#include <string>
#include <string_view>

#include "engine/core/random.h"
#include "engine/platform/device_info.h"

namespace evo {

// The whole record: ids from the data directory, the rest from /proc, /sys, uname and the locale.
DeviceInfo ReadDesktopDeviceInfo(const std::string& dataDirectory, Random& idRandom);

// MemTotal of /proc/meminfo text, in megabytes (0 when absent).
int MemoryMegabytesOfMeminfo(std::string_view meminfo);

// The processor's name and clock from /proc/cpuinfo text ("model name"/"cpu MHz",
// or "Hardware"/"Processor" on ARM); empty and 0 when absent.
struct CpuFacts {
    std::string type;
    int frequencyMhz = 0;
};
CpuFacts CpuFactsOfCpuinfo(std::string_view cpuinfo);

}  // namespace evo
