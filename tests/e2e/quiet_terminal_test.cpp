// evorun's terminal: the bot's report lines on stdout, and on stderr only the
// warnings and errors; the trace lines go to the log file of the data
// directory, and to the terminal too with --verbose.

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

namespace evo::test {
namespace {

namespace fs = std::filesystem;

// The line the kit core writes once at start: a trace.
constexpr const char* kStartTrace = "QZManager : Initialize !";

// exit stays -1 when the pipe could not be opened, so a check for 0 fails.
struct EvorunRun {
    int exit = -1;
    std::string out;
    std::string err;
    std::string logFile;
};

// Runs evorun through the shell in a directory of its own per name. The directory is wiped first,
// so a log left by an earlier run cannot satisfy a test. Stdout comes back through the pipe while
// stderr goes to a file, which keeps the two streams apart.
EvorunRun Evorun(const std::string& name, const std::string& arguments) {
    const fs::path dir = fs::path(::testing::TempDir()) / ("quiet_terminal_" + name);
    fs::remove_all(dir);
    fs::create_directories(dir);
    const fs::path err = dir / "stderr.txt";
    const std::string command = std::string(EVO_EVORUN) + " --content " EVO_SOURCE_DIR "/content --data-dir " +
                                (dir / "data").string() + " " + arguments + " 2>" + err.string();
    EvorunRun run;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        char buffer[512];
        while (std::fgets(buffer, sizeof buffer, pipe) != nullptr) run.out += buffer;
        // pclose waits for the process to end, so stderr.txt and the log are read below only once
        // it has finished writing; WEXITSTATUS takes the exit code out of the wait status.
        run.exit = WEXITSTATUS(pclose(pipe));
    }
    // A file that is missing reads as an empty string.
    const auto read = [](const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    };
    run.err = read(err);
    run.logFile = read(dir / "data" / "evorun.log");
    return run;
}

// A last line without a newline still counts, and empty text gives 0.
int Lines(const std::string& text) {
    std::istringstream in(text);
    int n = 0;
    for (std::string line; std::getline(in, line);) ++n;
    return n;
}

TEST(QuietTerminal, TheBotRunShowsItsReportLinesAndKeepsTheTracesInTheLogFile) {
    const EvorunRun run = Evorun("quiet", "--headless --autoplay --levels 2");
    ASSERT_EQ(run.exit, 0) << run.err;
    EXPECT_EQ(Lines(run.out), 2) << run.out;
    EXPECT_EQ(run.err.find(kStartTrace), std::string::npos) << run.err;
    std::istringstream err(run.err);
    for (std::string line; std::getline(err, line);) {
        // rfind with position 0 can match only at the start, so this is a prefix test.
        EXPECT_TRUE(line.rfind("warning: ", 0) == 0 || line.rfind("error: ", 0) == 0) << line;
    }
    EXPECT_NE(run.logFile.find(kStartTrace), std::string::npos) << "the log file keeps the traces";
}

TEST(QuietTerminal, VerboseShowsTheTracesOnTheTerminalToo) {
    const EvorunRun run = Evorun("verbose", "--headless --frames 5 --verbose");
    ASSERT_EQ(run.exit, 0) << run.err;
    EXPECT_NE(run.err.find(kStartTrace), std::string::npos) << run.err;
    EXPECT_NE(run.logFile.find(kStartTrace), std::string::npos);
}

}  // namespace
}  // namespace evo::test
