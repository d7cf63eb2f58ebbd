#pragma once
// FetchWebClient: the browser's WebClient, on Emscripten's fetch (the page's
// XMLHttpRequest). The browser moves transfers along between frames and its
// completions are recorded at once, so Advance has nothing to do. The checks
// of WebClient apply as on the desktop (only http and https, no line breaks
// in headers); redirects and certificates are the browser's, and cross-origin
// addresses need the server's CORS consent.

#include <map>
#include <memory>

#include "engine/net/web_client.h"

struct emscripten_fetch_t;

namespace evo {

class FetchWebClient final : public WebClient {
public:
    struct Options {
        // Longest whole transfer.
        unsigned long timeoutMs = 30000;
    };

    explicit FetchWebClient(Options options);
    FetchWebClient();
    // Abandons running transfers; their callbacks never run.
    ~FetchWebClient() override;

protected:
    void Begin(WebRequestId id, const WebRequest& request) override;
    void Advance() override {}

private:
    struct Transfer;
    static void OnDone(emscripten_fetch_t* fetch);
    void Complete(emscripten_fetch_t* fetch);

    Options options_;
    std::map<WebRequestId, std::unique_ptr<Transfer>> running_;
};

}  // namespace evo
