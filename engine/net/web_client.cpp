#include "engine/net/web_client.h"

#include <algorithm>
#include <cctype>
#include <string_view>

#include "engine/net/log_safe_url.h"

namespace evo {

namespace {

bool HasControlCharacter(std::string_view text) {
    return std::any_of(text.begin(), text.end(),
                       [](char c) { return std::iscntrl(static_cast<unsigned char>(c)) != 0; });
}

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
    }
    return true;
}

// Why `request` must not be sent, or empty. Addresses and headers may come from
// outside (a back-office answer), so only web schemes are fetched and a line
// break can never smuggle in another header or request line.
std::string Problem(const WebRequest& request) {
    if (!StartsWithNoCase(request.url, "http://") && !StartsWithNoCase(request.url, "https://")) {
        return "unsupported address '" + LogSafeUrl(request.url) + "' (only http and https)";
    }
    if (HasControlCharacter(request.url) || request.url.find(' ') != std::string::npos) {
        return "malformed address '" + LogSafeUrl(request.url) + "'";
    }
    for (const WebHeader& header : request.headers) {
        const bool badName = header.name.empty() || HasControlCharacter(header.name) ||
                             header.name.find_first_of(": ") != std::string::npos;
        if (badName || HasControlCharacter(header.value)) {
            return "malformed header '" + header.name + "'";
        }
    }
    return {};
}

}  // namespace

WebRequestId WebClient::Get(std::string url, WebHeaders headers, WebCallback done) {
    return Start({WebMethod::Get, std::move(url), {}, std::move(headers)}, std::move(done));
}

WebRequestId WebClient::Post(std::string url, std::string body, WebHeaders headers, WebCallback done) {
    return Start({WebMethod::Post, std::move(url), std::move(body), std::move(headers)}, std::move(done));
}

WebRequestId WebClient::Start(WebRequest request, WebCallback done) {
    const WebRequestId id = ++nextId_;
    requests_.push_back({id, std::move(done), {}, false});
    std::string problem = Problem(request);
    if (problem.empty()) {
        Begin(id, request);
    } else {
        Finish(id, {false, 0, {}, std::move(problem)});
    }
    return id;
}

void WebClient::Finish(WebRequestId id, WebResponse response) {
    for (Pending& pending : requests_) {
        if (pending.id != id || pending.finished) continue;
        pending.response = std::move(response);
        pending.finished = true;
        return;
    }
}

bool WebClient::Poll() {
    Advance();
    for (auto it = requests_.begin(); it != requests_.end();) {
        if (!it->finished) {
            ++it;
            continue;
        }
        if (!it->done) {
            it = requests_.erase(it);
            continue;
        }
        // Forget the request before its callback, which may start new ones or throw.
        Pending delivered = std::move(*it);
        requests_.erase(it);
        delivered.done(delivered.response);
        return true;
    }
    return false;
}

bool WebClient::Settle(std::chrono::microseconds budget) {
    while (!requests_.empty()) {
        // Finished requests go without waiting; a wait only when every one left is still running.
        if (Poll()) continue;
        if (requests_.empty() || budget <= std::chrono::microseconds::zero()) break;
        budget -= Wait(budget);
    }
    return requests_.empty();
}

}  // namespace evo
