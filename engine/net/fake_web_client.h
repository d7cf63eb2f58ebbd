#pragma once
// FakeWebClient: a scripted WebClient for tests. Each request is answered by the
// most recently added rule whose method and address pattern match, after that
// rule's number of polls; a request no rule matches fails. A wait for running
// requests moves nothing and passes a set time, so no clock runs.

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "engine/net/web_client.h"

namespace evo {

class FakeWebClient final : public WebClient {
public:
    // Answers `method` requests whose whole address matches `pattern` ('*' stands
    // for any run of characters) with `response`, delivered on the `polls`-th
    // poll after the request (at least 1).
    void Respond(WebMethod method, std::string pattern, WebResponse response, int polls = 1);
    // Every request started so far, in order.
    const std::vector<WebRequest>& Sent() const { return sent_; }
    // How long each wait for running requests passes for (at least 1 us).
    void SetWaitStep(std::chrono::microseconds step) { waitStep_ = std::max(step, std::chrono::microseconds(1)); }
    // Waits made so far.
    int Waits() const { return waits_; }

    // Whether `url` matches `pattern` ('*' stands for any run of characters).
    static bool Matches(std::string_view pattern, std::string_view url);

protected:
    void Begin(WebRequestId id, const WebRequest& request) override;
    void Advance() override;
    std::chrono::microseconds Wait(std::chrono::microseconds atMost) override;

private:
    struct Rule {
        WebMethod method;
        std::string pattern;
        WebResponse response;
        int polls;
    };
    struct Running {
        WebRequestId id;
        WebResponse response;
        int pollsLeft;
    };
    std::vector<Rule> rules_;
    std::vector<WebRequest> sent_;
    std::vector<Running> running_;
    std::chrono::microseconds waitStep_{10000};
    int waits_ = 0;
};

}  // namespace evo
