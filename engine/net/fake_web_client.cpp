/*
 * Answers web requests from scripted rules, without a network. Begin records the request and
 * queues a response with a poll count, using Matches to find the rule. Advance lowers the counts
 * and delivers the responses whose count runs out.
 */
#include "engine/net/fake_web_client.h"

#include <algorithm>

#include "engine/net/log_safe_url.h"

namespace evo {

void FakeWebClient::Respond(WebMethod method, std::string pattern, WebResponse response, int polls) {
    rules_.push_back({method, std::move(pattern), std::move(response), std::max(polls, 1)});
}

bool FakeWebClient::Matches(std::string_view pattern, std::string_view url) {
    // Greedy wildcard match with one backtrack point: linear in practice.
    std::size_t p = 0, u = 0, star = std::string_view::npos, resume = 0;
    while (u < url.size()) {
        if (p < pattern.size() && pattern[p] == '*') {
            star = p++;
            resume = u;
        } else if (p < pattern.size() && pattern[p] == url[u]) {
            ++p;
            ++u;
        } else if (star != std::string_view::npos) {
            // Lets the last '*' take one more character and tries again: `a*c` on `abcc` first
            // matches the c at index 2, has a character left over, and backs up to match the final
            // c.
            p = star + 1;
            u = ++resume;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == '*') ++p;
    return p == pattern.size();
}

void FakeWebClient::Begin(WebRequestId id, const WebRequest& request) {
    sent_.push_back(request);
    // Searched from the newest rule back, so a later rule overrides an earlier one. The response
    // is copied, so one rule can answer many requests.
    for (auto rule = rules_.rbegin(); rule != rules_.rend(); ++rule) {
        if (rule->method == request.method && Matches(rule->pattern, request.url)) {
            running_.push_back({id, rule->response, rule->polls});
            return;
        }
    }
    running_.push_back({id, {false, 0, {}, "no scripted response for " + LogSafeUrl(request.url)}, 1});
}

void FakeWebClient::Advance() {
    for (auto it = running_.begin(); it != running_.end();) {
        // A count of 3 goes to 2, 1, 0, so the third call delivers.
        if (--it->pollsLeft > 0) {
            ++it;
            continue;
        }
        Finish(it->id, std::move(it->response));
        it = running_.erase(it);
    }
}

std::chrono::microseconds FakeWebClient::Wait(std::chrono::microseconds atMost) {
    ++waits_;
    return std::min(waitStep_, atMost);
}

}  // namespace evo
