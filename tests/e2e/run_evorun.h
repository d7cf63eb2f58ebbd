#pragma once
// RunEvorun: starts the built evorun on the shipped content, as a player's
// shell would, and collects what it printed.

#include <sys/wait.h>

#include <cstdio>
#include <string>

namespace evo::test {

// Runs evorun with `arguments`; returns its exit status and fills `output` with what it printed.
inline int RunEvorun(const std::string& arguments, std::string& output) {
    const std::string command = std::string(EVO_EVORUN) + " --content " EVO_SOURCE_DIR "/content " + arguments;
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) return -1;
    char buffer[512];
    while (std::fgets(buffer, sizeof buffer, pipe) != nullptr) output += buffer;
    return WEXITSTATUS(pclose(pipe));
}

}  // namespace evo::test
