/*
 * Checks the stored device id and the facts read about the machine. The id tests work on a file in
 * a temporary directory and use differently seeded generators, which tells an id read back from
 * one newly made. The parsers for the system files are given text directly, and the last test
 * reads the real machine, so it needs Linux.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/platform/desktop_device_info.h"
#include "engine/platform/device_id.h"
#include "engine/platform/log.h"
#include "tests/engine/platform/temp_dir.h"

namespace evo {
namespace {

TEST(DeviceIdTest, MadeOnceThenReadBackOnEveryRun) {
    test::TempDir dir;
    Random first(1), second(2);
    const std::string id = LoadOrCreateDeviceId(dir.Str(), first);
    EXPECT_EQ(id.size(), 32u);
    EXPECT_EQ(id.find_first_not_of("0123456789abcdef"), std::string::npos) << id;
    // The second generator has another seed, so an equal id can only have come from the file.
    EXPECT_EQ(LoadOrCreateDeviceId(dir.Str(), second), id);
    EXPECT_EQ(test::ReadFile(dir / "device_id"), id + "\n");
}

TEST(DeviceIdTest, UnreadableIdIsReplaced) {
    // An id is 32 lower-case hex digits. These break that in turn: nothing at all, other
    // characters, upper case, and only 16 digits.
    for (const char* stored : {"", "not-an-id", "0123456789ABCDEF0123456789ABCDEF", "0123456789abcdef"}) {
        SCOPED_TRACE(stored);
        test::TempDir dir;
        test::WriteFile(dir / "device_id", stored);
        Random random(7);
        const std::string id = LoadOrCreateDeviceId(dir.Str(), random);
        EXPECT_NE(id, stored);
        EXPECT_EQ(id.size(), 32u);
        Random other(8);
        // Getting the same id with a different seed shows that the replacement was written to
        // disk, not just returned.
        EXPECT_EQ(LoadOrCreateDeviceId(dir.Str(), other), id);
    }
}

TEST(DeviceIdTest, UnwritableDirectoryStillGivesAnIdAndWarns) {
    test::TempDir dir;
    Random random(3);
    LogCapture log;
    Log::SetStderrEnabled(false);
    // The directory "missing" is never created, so the id can't be saved. The caller still gets
    // one, along with a warning.
    const std::string id = LoadOrCreateDeviceId(dir / "missing", random);
    Log::SetStderrEnabled(true);
    EXPECT_EQ(id.size(), 32u);
    EXPECT_TRUE(log.Contains("device id")) << log.Text();
}

TEST(DesktopDeviceInfoTest, SystemFilesAreParsed) {
    // Kilobytes are divided by 1024 and rounded down: 16318412 / 1024 is about 15935.95, giving
    // 15935. Without a MemTotal line the answer is 0.
    EXPECT_EQ(MemoryMegabytesOfMeminfo("MemTotal:       16318412 kB\nMemFree:  1 kB\n"), 15935);
    EXPECT_EQ(MemoryMegabytesOfMeminfo("MemFree: 1 kB\n"), 0);
    EXPECT_EQ(MemoryMegabytesOfMeminfo(""), 0);

    struct Case {
        const char* name;
        const char* cpuinfo;
        const char* type;
        int mhz;
    };
    // The type comes from "model name", "Hardware" or a capitalised "Processor"; the lower-case
    // "processor" line holds only an index. BogoMIPS isn't taken for a frequency, which stays 0
    // without a "cpu MHz" line.
    const Case cases[] = {
        {"x86", "processor\t: 0\nmodel name\t: AMD Ryzen 7 5800X\ncpu MHz\t\t: 3800.125\n", "AMD Ryzen 7 5800X", 3800},
        {"arm", "processor\t: 0\nBogoMIPS\t: 38.40\n\nHardware\t: Phone SoC\n", "Phone SoC", 0},
        {"old arm", "Processor\t: ARMv7 Processor rev 4 (v7l)\n", "ARMv7 Processor rev 4 (v7l)", 0},
        {"empty", "", "", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const CpuFacts facts = CpuFactsOfCpuinfo(c.cpuinfo);
        EXPECT_EQ(facts.type, c.type);
        EXPECT_EQ(facts.frequencyMhz, c.mhz);
    }
}

TEST(DesktopDeviceInfoTest, ThisMachineIsDescribed) {
    test::TempDir dir;
    Random random(5);
    const DeviceInfo info = ReadDesktopDeviceInfo(dir.Str(), random);
    // The call above has already stored an id in this directory, so this one reads it back.
    EXPECT_EQ(info.deviceId, LoadOrCreateDeviceId(dir.Str(), random));
    EXPECT_GT(info.memoryMegabytes, 0);
    EXPECT_GT(info.processorCount, 0);
    EXPECT_FALSE(info.model.empty());
    EXPECT_FALSE(info.processorType.empty());
    // Searching backwards from position 0 can match only at the start, so this tests for a prefix.
    EXPECT_EQ(info.operatingSystem.rfind("Linux ", 0), 0u) << info.operatingSystem;
}

}  // namespace
}  // namespace evo
