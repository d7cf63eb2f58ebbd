// The log: traces to the file only unless verbose, warnings and errors on the
// terminal too, and a file that moves aside once it is full.

#include "engine/platform/log.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "tests/core/case_name.h"
#include "tests/engine/platform/temp_dir.h"

namespace evo::test {
namespace {

std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A log file in a fresh directory, closed again afterwards.
class LogFileTest : public ::testing::Test {
protected:
    ~LogFileTest() override {
        Log::CloseFile();
        Log::SetVerbose(false);
    }
    TempDir dir;
    const std::string path = dir / "evorun.log";
};

struct Terminal {
    const char* name;
    bool verbose;
    bool traceShown;
};

class LogTerminalTest : public LogFileTest, public ::testing::WithParamInterface<Terminal> {};

TEST_P(LogTerminalTest, TracesReachTheTerminalOnlyWhenVerbose) {
    ASSERT_TRUE(Log::OpenFile(path));
    Log::SetVerbose(GetParam().verbose);
    ::testing::internal::CaptureStderr();
    Log::Info("Checking Ground!");
    Log::Warning("a warning");
    Log::Error("an error");
    const std::string terminal = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(terminal.find("Checking Ground!") != std::string::npos, GetParam().traceShown);
    EXPECT_NE(terminal.find("warning: a warning"), std::string::npos);
    EXPECT_NE(terminal.find("error: an error"), std::string::npos);
    Log::CloseFile();
    EXPECT_EQ(ReadAll(path), "Checking Ground!\nwarning: a warning\nerror: an error\n");
}

INSTANTIATE_TEST_SUITE_P(Modes, LogTerminalTest,
                         ::testing::Values(Terminal{"Quiet", false, false}, Terminal{"Verbose", true, true}),
                         CaseName());

TEST_F(LogFileTest, AFullFileMovesAsideAndKeepsOneOldFile) {
    constexpr std::size_t kCap = 100;
    ASSERT_TRUE(Log::OpenFile(path, kCap));
    const std::string line(19, 'x');  // 20 bytes with its line break
    for (int i = 0; i < 12; ++i) Log::Info(line);
    Log::CloseFile();
    // Five lines filled the first file, five the second, which replaced it as the old one.
    EXPECT_EQ(std::filesystem::file_size(path), 2 * (line.size() + 1));
    EXPECT_EQ(std::filesystem::file_size(path + ".1"), kCap);
    EXPECT_FALSE(std::filesystem::exists(path + ".2"));
}

TEST_F(LogFileTest, AFileLeftFullByAnEarlierSessionMovesAsideOnOpening) {
    {
        std::ofstream earlier(path, std::ios::binary);
        earlier << std::string(300, 'o');
    }
    ASSERT_TRUE(Log::OpenFile(path, 200));
    Log::Warning("new session");
    Log::CloseFile();
    EXPECT_EQ(ReadAll(path), "warning: new session\n");
    EXPECT_EQ(std::filesystem::file_size(path + ".1"), 300u);
}

TEST_F(LogFileTest, ASessionAppendsToAFileWithRoomLeft) {
    {
        std::ofstream earlier(path, std::ios::binary);
        earlier << "before\n";
    }
    ASSERT_TRUE(Log::OpenFile(path, 200));
    Log::Info("after");
    Log::CloseFile();
    EXPECT_EQ(ReadAll(path), "before\nafter\n");
    EXPECT_FALSE(std::filesystem::exists(path + ".1"));
}

}  // namespace
}  // namespace evo::test
