#pragma once
// CurlWebClient: the desktop WebClient, on libcurl's multi interface. Each Poll
// runs one non-blocking transfer step, so the frame never waits on the network;
// only Settle, at quit, blocks on the transfers' sockets.
// Only http and https are fetched, redirects included; certificates are checked.

#include <memory>

#include "engine/net/web_client.h"

namespace evo {

class CurlWebClient final : public WebClient {
public:
    struct Options {
        // Longest wait for a connection.
        long connectTimeoutMs = 10000;
        // Longest whole transfer.
        long timeoutMs = 30000;
    };

    explicit CurlWebClient(Options options);
    CurlWebClient();
    // Abandons running transfers; their callbacks never run.
    ~CurlWebClient() override;

protected:
    void Begin(WebRequestId id, const WebRequest& request) override;
    void Advance() override;
    std::chrono::microseconds Wait(std::chrono::microseconds atMost) override;

private:
    struct Transfers;
    Options options_;
    std::unique_ptr<Transfers> transfers_;
};

}  // namespace evo
