/*
 * Buffers one line and flushes each printed one.
 */
#include "app/bot/held_report.h"

#include <utility>

namespace evo {

void HeldReport::Hold(std::string line) {
    PrintHeld();
    held_ = std::move(line);
    holding_ = true;
}

void HeldReport::PrintHeld() {
    if (!holding_) return;
    // Cleared first, since Print calls back here and would recurse endlessly.
    holding_ = false;
    Print(held_);
}

void HeldReport::Print(const std::string& line) {
    PrintHeld();
    out_ << line << '\n';
    out_.flush();
}

}  // namespace evo
