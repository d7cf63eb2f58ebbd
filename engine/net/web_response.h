#pragma once
// WebResponse: how a web request ended.

#include <string>

namespace evo {

struct WebResponse {
    // The server answered with a status below 400.
    bool success = false;
    // The HTTP status; 0 when no answer came (unreachable host, timeout, bad request).
    int status = 0;
    // The answer's body text (kept for error statuses too).
    std::string body;
    // Why it failed: the transport's message, or "HTTP 500" and the like; empty on success.
    std::string error;
};

}  // namespace evo
