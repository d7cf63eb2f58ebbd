#include "engine/net/fetch_web_client.h"

#include <emscripten/fetch.h>

#include <cstring>
#include <string>
#include <vector>

namespace evo {

// What a running fetch needs kept alive: the body and the header texts it points at.
struct FetchWebClient::Transfer {
    FetchWebClient* client = nullptr;
    WebRequestId id = 0;
    std::string body;
    std::vector<std::string> headerTexts;
    std::vector<const char*> headers;
    emscripten_fetch_t* fetch = nullptr;
};

FetchWebClient::FetchWebClient() : FetchWebClient(Options{}) {}

FetchWebClient::FetchWebClient(Options options) : options_(options) {}

FetchWebClient::~FetchWebClient() {
    // Closing a running fetch aborts it and would call its error handler, which
    // would reach back into this client while it goes: the handlers go first.
    for (auto& [id, transfer] : running_) {
        if (!transfer->fetch) continue;
        transfer->fetch->__attributes.onsuccess = nullptr;
        transfer->fetch->__attributes.onerror = nullptr;
        emscripten_fetch_close(transfer->fetch);
    }
}

void FetchWebClient::Begin(WebRequestId id, const WebRequest& request) {
    auto transfer = std::make_unique<Transfer>();
    transfer->client = this;
    transfer->id = id;
    transfer->body = request.body;
    for (const WebHeader& header : request.headers) {
        transfer->headerTexts.push_back(header.name);
        transfer->headerTexts.push_back(header.value);
    }
    for (const std::string& text : transfer->headerTexts) transfer->headers.push_back(text.c_str());
    transfer->headers.push_back(nullptr);

    emscripten_fetch_attr_t attributes;
    emscripten_fetch_attr_init(&attributes);
    std::strcpy(attributes.requestMethod, request.method == WebMethod::Post ? "POST" : "GET");
    attributes.attributes = EMSCRIPTEN_FETCH_LOAD_TO_MEMORY;
    attributes.timeoutMSecs = options_.timeoutMs;
    attributes.userData = transfer.get();
    attributes.onsuccess = &FetchWebClient::OnDone;
    attributes.onerror = &FetchWebClient::OnDone;
    attributes.requestHeaders = transfer->headers.data();
    if (request.method == WebMethod::Post) {
        attributes.requestData = transfer->body.data();
        attributes.requestDataSize = transfer->body.size();
    }
    running_.emplace(id, std::move(transfer));
    emscripten_fetch_t* fetch = emscripten_fetch(&attributes, request.url.c_str());
    // A fetch that failed at once has already called back and is gone.
    const auto running = running_.find(id);
    if (running == running_.end()) return;
    if (!fetch) {
        running_.erase(running);
        Finish(id, {false, 0, {}, "could not start a web transfer"});
        return;
    }
    running->second->fetch = fetch;
}

void FetchWebClient::OnDone(emscripten_fetch_t* fetch) {
    static_cast<Transfer*>(fetch->userData)->client->Complete(fetch);
}

void FetchWebClient::Complete(emscripten_fetch_t* fetch) {
    const WebRequestId id = static_cast<Transfer*>(fetch->userData)->id;
    WebResponse response;
    response.status = fetch->status;
    if (fetch->data && fetch->numBytes > 0) response.body.assign(fetch->data, static_cast<std::size_t>(fetch->numBytes));
    if (fetch->status == 0) {
        // The browser hides why (offline, refused, blocked by CORS, timed out).
        response.error = "no answer (offline, unreachable, timed out or refused by the browser)";
    } else if (fetch->status >= 400) {
        response.error = "HTTP " + std::to_string(fetch->status);
    } else {
        response.success = true;
    }
    emscripten_fetch_close(fetch);
    running_.erase(id);
    Finish(id, std::move(response));
}

}  // namespace evo
