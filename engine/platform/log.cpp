#include "engine/platform/log.h"

#include <cstdio>
#include <mutex>

namespace evo {

namespace {
struct LogState {
    std::FILE* file = nullptr;
    // Both names are made when the file opens, so a rotation builds no string.
    std::string path;
    std::string oldPath;
    std::size_t size = 0;
    std::size_t cap = Log::kFileCap;
    bool toStderr = true;
    bool verbose = false;
    int errors = 0;
    LogCapture* capture = nullptr;
    // A windowed start loads the scene on a thread of its own while the window opens.
    std::mutex writing;
};
LogState& State() {
    static LogState state;
    return state;
}
const char* Prefix(LogLevel level) {
    switch (level) {
        case LogLevel::Warning: return "warning: ";
        case LogLevel::Error: return "error: ";
        default: return "";
    }
}
}  // namespace

namespace Log {

// The full file moves aside, replacing the older one, and a fresh one starts.
void Rotate(LogState& s) {
    std::fclose(s.file);
    std::rename(s.path.c_str(), s.oldPath.c_str());
    s.file = std::fopen(s.path.c_str(), "w");
    s.size = 0;
}

void Write(LogLevel level, std::string_view line) {
    LogState& s = State();
    const std::lock_guard<std::mutex> lock(s.writing);
    if (level == LogLevel::Error) ++s.errors;
    const char* prefix = Prefix(level);
    if (s.toStderr && (level != LogLevel::Info || s.verbose)) {
        std::fprintf(stderr, "%s%.*s\n", prefix, static_cast<int>(line.size()), line.data());
    }
    if (s.file) {
        const int written = std::fprintf(s.file, "%s%.*s\n", prefix, static_cast<int>(line.size()), line.data());
        std::fflush(s.file);
        if (written > 0) s.size += static_cast<std::size_t>(written);
        if (s.size >= s.cap) Rotate(s);
    }
    if (s.capture) {
        s.capture->text_ += prefix;
        s.capture->text_ += line;
        s.capture->text_ += '\n';
    }
}

bool OpenFile(const std::string& path, std::size_t cap) {
    CloseFile();
    LogState& s = State();
    s.path = path;
    s.oldPath = path + ".1";
    s.cap = cap;
    s.file = std::fopen(path.c_str(), "a");
    if (s.file == nullptr) return false;
    std::fseek(s.file, 0, SEEK_END);
    const long at = std::ftell(s.file);
    s.size = at > 0 ? static_cast<std::size_t>(at) : 0;
    // A file left full by an earlier session is moved aside before it grows.
    if (s.size >= s.cap) Rotate(s);
    return s.file != nullptr;
}

void CloseFile() {
    if (State().file) std::fclose(State().file);
    State().file = nullptr;
}

void SetStderrEnabled(bool enabled) { State().toStderr = enabled; }

void SetVerbose(bool verbose) { State().verbose = verbose; }

int ErrorCount() { return State().errors; }

}  // namespace Log

LogCapture::LogCapture() : previous_(State().capture) {
    text_.reserve(kRoom);
    State().capture = this;
}

LogCapture::~LogCapture() { State().capture = previous_; }

int LogCapture::Count(std::string_view fragment) const {
    int n = 0;
    for (std::size_t pos = text_.find(fragment); pos != std::string::npos; pos = text_.find(fragment, pos + 1)) ++n;
    return n;
}

}  // namespace evo
