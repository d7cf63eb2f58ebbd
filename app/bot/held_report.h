#pragma once
// HeldReport: the bot's report lines, each printed one frame after it is made.
// The frame that ends an attempt writes the level to the store, which commits
// at that frame's end; a line printed within the frame could tell of a level
// that the process, killed right then, never stored. A frame later it is.

#include <ostream>
#include <string>

namespace evo {

class HeldReport {
public:
    explicit HeldReport(std::ostream& out) : out_(out) {}

    // Keeps `line` back until the next PrintHeld (a line still held is printed first).
    void Hold(std::string line);
    // Prints the held line, if there is one: at the start of every frame, and at quit.
    void PrintHeld();
    // Prints `line` at once, after any held line.
    void Print(const std::string& line);

private:
    std::ostream& out_;
    std::string held_;
    bool holding_ = false;
};

}  // namespace evo
