#include "engine/platform/log.h"

#include <cstdio>

namespace evo {

namespace {
struct LogState {
    std::FILE* file = nullptr;
    bool toStderr = true;
    int errors = 0;
    LogCapture* capture = nullptr;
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

void Write(LogLevel level, std::string_view line) {
    LogState& s = State();
    if (level == LogLevel::Error) ++s.errors;
    const char* prefix = Prefix(level);
    if (s.toStderr) std::fprintf(stderr, "%s%.*s\n", prefix, static_cast<int>(line.size()), line.data());
    if (s.file) {
        std::fprintf(s.file, "%s%.*s\n", prefix, static_cast<int>(line.size()), line.data());
        std::fflush(s.file);
    }
    if (s.capture) {
        s.capture->text_ += prefix;
        s.capture->text_ += line;
        s.capture->text_ += '\n';
    }
}

bool OpenFile(const std::string& path) {
    CloseFile();
    State().file = std::fopen(path.c_str(), "a");
    return State().file != nullptr;
}

void CloseFile() {
    if (State().file) std::fclose(State().file);
    State().file = nullptr;
}

void SetStderrEnabled(bool enabled) { State().toStderr = enabled; }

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
