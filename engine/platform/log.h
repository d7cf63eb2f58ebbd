#pragma once
// Log: plain lines to stderr and, once a file is opened, to the log file of the
// data directory. Tests capture lines through a sink.

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace evo {

enum class LogLevel { Info, Warning, Error };

namespace Log {
// Writes one line.
void Write(LogLevel level, std::string_view line);
inline void Info(std::string_view line) { Write(LogLevel::Info, line); }
inline void Warning(std::string_view line) { Write(LogLevel::Warning, line); }
inline void Error(std::string_view line) { Write(LogLevel::Error, line); }
// Also appends every line to `path` (created if missing); false if it cannot be opened.
bool OpenFile(const std::string& path);
// Stops writing to the log file.
void CloseFile();
// Silences (or restores) the stderr copy, for benchmarks and noisy tests.
void SetStderrEnabled(bool enabled);
// Number of Error lines written so far in this process.
int ErrorCount();
}  // namespace Log

// Receives every line while it lives (tests read what the game logged).
class LogCapture {
public:
    // Room for a long session's lines, so that capturing them allocates nothing mid-run.
    static constexpr std::size_t kRoom = std::size_t{1} << 18;

    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::string& Text() const { return text_; }
    // Whether some captured line contains `fragment`.
    bool Contains(std::string_view fragment) const { return text_.find(fragment) != std::string::npos; }
    // How many captured lines contain `fragment`.
    int Count(std::string_view fragment) const;
    void Clear() { text_.clear(); }

private:
    friend void Log::Write(LogLevel, std::string_view);
    std::string text_;
    LogCapture* previous_;
};

}  // namespace evo
