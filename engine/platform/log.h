#pragma once
// Log: plain lines to the log file of the data directory, once one is opened,
// and warnings and errors also to stderr. Info lines are traces: the file keeps
// them, the terminal shows them only when verbose. The file is capped: past
// its size it moves aside as "<file>.1" (replacing the older one) and starts
// afresh. Tests capture lines through a sink. Lines may come from several
// threads; opening, closing and capturing are the main thread's.

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace evo {

enum class LogLevel { Info, Warning, Error };

namespace Log {
// The size at which the log file is moved aside: a few hundred levels of play.
inline constexpr std::size_t kFileCap = std::size_t{1} << 20;

// Writes one line.
void Write(LogLevel level, std::string_view line);
inline void Info(std::string_view line) { Write(LogLevel::Info, line); }
inline void Warning(std::string_view line) { Write(LogLevel::Warning, line); }
inline void Error(std::string_view line) { Write(LogLevel::Error, line); }
// Also appends every line to `path` (created if missing), moved aside once it
// holds `cap` bytes; false if it cannot be opened.
bool OpenFile(const std::string& path, std::size_t cap = kFileCap);
// Stops writing to the log file.
void CloseFile();
// Silences (or restores) the stderr copy, for benchmarks and noisy tests.
void SetStderrEnabled(bool enabled);
// Whether stderr also shows the Info lines (off at start).
void SetVerbose(bool verbose);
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
