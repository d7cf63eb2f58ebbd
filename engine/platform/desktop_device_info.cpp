#include "engine/platform/desktop_device_info.h"

#include <sys/utsname.h>

#include <charconv>
#include <fstream>
#include <iterator>
#include <thread>

#include "engine/platform/device_id.h"

namespace evo {

namespace {
std::string ReadText(const char* path) {
    std::ifstream in(path);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The start of the file at `path`, at most `bytes` of it. The kernel writes
// /proc/cpuinfo as it is read, every processor in turn, and the first one says
// all that is asked.
std::string ReadStart(const char* path, std::size_t bytes) {
    std::ifstream in(path);
    std::string text(bytes, '\0');
    in.read(text.data(), static_cast<std::streamsize>(bytes));
    text.resize(static_cast<std::size_t>(in.gcount()));
    return text;
}

std::string_view Trim(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r\n\"");
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t\r\n\"") - first + 1);
}

// The value of the first "name<sep>value" line whose name is `name`.
std::string_view Field(std::string_view text, std::string_view name, char separator) {
    while (!text.empty()) {
        const auto end = text.find('\n');
        const std::string_view line = text.substr(0, end);
        const auto sep = line.find(separator);
        if (sep != std::string_view::npos && Trim(line.substr(0, sep)) == name) return Trim(line.substr(sep + 1));
        if (end == std::string_view::npos) break;
        text.remove_prefix(end + 1);
    }
    return {};
}

int LeadingInt(std::string_view text) {
    int value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}
}  // namespace

int MemoryMegabytesOfMeminfo(std::string_view meminfo) { return LeadingInt(Field(meminfo, "MemTotal", ':')) / 1024; }

CpuFacts CpuFactsOfCpuinfo(std::string_view cpuinfo) {
    CpuFacts facts;
    for (std::string_view name : {"model name", "Hardware", "Processor"}) {
        facts.type = std::string(Field(cpuinfo, name, ':'));
        if (!facts.type.empty()) break;
    }
    facts.frequencyMhz = LeadingInt(Field(cpuinfo, "cpu MHz", ':'));
    return facts;
}

DeviceInfo ReadDesktopDeviceInfo(const std::string& dataDirectory, Random& idRandom) {
    DeviceInfo info;
    info.deviceId = LoadOrCreateDeviceId(dataDirectory, idRandom);
    utsname names{};
    uname(&names);
    const std::string product(Trim(ReadText("/sys/devices/virtual/dmi/id/product_name")));
    info.model = product.empty() ? std::string("Desktop ") + names.machine : product;
    const std::string distribution(Field(ReadText("/etc/os-release"), "PRETTY_NAME", '='));
    info.operatingSystem = std::string(names.sysname) + " " + names.release;
    if (!distribution.empty()) info.operatingSystem += " (" + distribution + ")";
    info.memoryMegabytes = MemoryMegabytesOfMeminfo(ReadText("/proc/meminfo"));
    info.processorCount = static_cast<int>(std::thread::hardware_concurrency());
    CpuFacts cpu = CpuFactsOfCpuinfo(ReadStart("/proc/cpuinfo", 4096));
    // Some machines name the processor once, after every processor's block.
    if (cpu.type.empty()) cpu = CpuFactsOfCpuinfo(ReadText("/proc/cpuinfo"));
    // The rated maximum, in kHz, is steadier than the momentary clock of cpuinfo.
    if (const int maxKhz = LeadingInt(Trim(ReadText("/sys/devices/system/cpu/cpu0/cpufreq/cpuinfo_max_freq")))) {
        cpu.frequencyMhz = maxKhz / 1000;
    }
    info.processorFrequencyMhz = cpu.frequencyMhz;
    info.processorType = cpu.type.empty() ? names.machine : cpu.type;
    info.language = DesktopSystemLanguage();
    return info;
}

}  // namespace evo
