#pragma once
// WebClient: asynchronous web requests with completions on the main thread.
//
// Get and Post only start a request; its callback runs later, from Poll, which
// the WebRequestSystem calls once per frame. Poll hands out at most one
// completion per frame: two requests that finish together are delivered on two
// frames, the one started first first. A request without a callback is
// fire-and-forget and uses no frame's delivery. A backend only moves transfers
// along (Begin, Advance, Wait) and reports each end through Finish.

#include <chrono>
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/net/web_request.h"
#include "engine/net/web_response.h"

namespace evo {

using WebRequestId = std::uint64_t;
using WebCallback = std::function<void(const WebResponse&)>;

class WebClient {
public:
    virtual ~WebClient() = default;
    WebClient() = default;
    WebClient(const WebClient&) = delete;
    WebClient& operator=(const WebClient&) = delete;

    // Starts a GET; `done` (may be empty) runs from a later Poll.
    WebRequestId Get(std::string url, WebHeaders headers, WebCallback done);
    // Starts a POST of `body`; `done` (may be empty) runs from a later Poll.
    WebRequestId Post(std::string url, std::string body, WebHeaders headers, WebCallback done);
    // Moves transfers along and runs at most one finished request's callback.
    // Returns whether a callback ran.
    bool Poll();
    // Requests started and not yet delivered (or dropped, for fire-and-forget).
    std::size_t PendingCount() const { return requests_.size(); }
    // Delivers every pending request, as many polls as that takes, blocking on
    // running transfers for at most `budget` in all (for the last requests of a
    // quitting game). Returns whether none is left.
    bool Settle(std::chrono::microseconds budget);

protected:
    // Starts the transfer of `request`; report its end through Finish.
    virtual void Begin(WebRequestId id, const WebRequest& request) = 0;
    // Moves running transfers along without blocking; called first in every Poll.
    virtual void Advance() = 0;
    // Blocks until a running transfer may have moved, or `atMost` has passed;
    // returns how long it blocked. A backend that cannot block (the browser's)
    // keeps this one, which gives up at once.
    virtual std::chrono::microseconds Wait(std::chrono::microseconds atMost) { return atMost; }
    // Records how request `id` ended; delivered by a later Poll (or this one,
    // when called from Advance). Unknown ids are ignored.
    void Finish(WebRequestId id, WebResponse response);

private:
    struct Pending {
        WebRequestId id;
        WebCallback done;
        WebResponse response;
        bool finished = false;
    };
    WebRequestId Start(WebRequest request, WebCallback done);

    std::vector<Pending> requests_;
    WebRequestId nextId_ = 0;
};

}  // namespace evo
