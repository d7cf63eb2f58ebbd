#include "engine/net/curl_web_client.h"

#include <curl/curl.h>

#include <memory>
#include <string>
#include <vector>

namespace evo {

namespace {

struct Transfer {
    WebRequestId id = 0;
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    std::string received;
    char error[CURL_ERROR_SIZE] = {};

    ~Transfer() {
        if (easy) curl_easy_cleanup(easy);
        curl_slist_free_all(headers);
    }
};

std::size_t Receive(char* data, std::size_t size, std::size_t count, void* user) {
    static_cast<Transfer*>(user)->received.append(data, size * count);
    return size * count;
}

// curl_global_init is not thread-safe and must precede every other call: run it once.
void EnsureCurlGlobalInit() {
    static const bool done = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    (void)done;
}

}  // namespace

struct CurlWebClient::Transfers {
    CURLM* multi = nullptr;
    std::vector<std::unique_ptr<Transfer>> running;

    Transfers() : multi(curl_multi_init()) {}
    ~Transfers() {
        for (auto& transfer : running) curl_multi_remove_handle(multi, transfer->easy);
        running.clear();
        curl_multi_cleanup(multi);
    }
};

CurlWebClient::CurlWebClient() : CurlWebClient(Options{}) {}

CurlWebClient::CurlWebClient(Options options) : options_(options) {
    EnsureCurlGlobalInit();
    transfers_ = std::make_unique<Transfers>();
}

CurlWebClient::~CurlWebClient() = default;

void CurlWebClient::Begin(WebRequestId id, const WebRequest& request) {
    auto transfer = std::make_unique<Transfer>();
    transfer->id = id;
    transfer->easy = curl_easy_init();
    if (!transfer->easy || !transfers_->multi) {
        Finish(id, {false, 0, {}, "could not start a web transfer"});
        return;
    }
    CURL* easy = transfer->easy;
    curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, options_.connectTimeoutMs);
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, options_.timeoutMs);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Receive);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, transfer.get());
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer->error);
    curl_easy_setopt(easy, CURLOPT_PRIVATE, transfer.get());
    if (request.method == WebMethod::Post) {
        curl_easy_setopt(easy, CURLOPT_POST, 1L);
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
        curl_easy_setopt(easy, CURLOPT_COPYPOSTFIELDS, request.body.c_str());
    }
    for (const WebHeader& header : request.headers) {
        const std::string line = header.name + ": " + header.value;
        curl_slist* grown = curl_slist_append(transfer->headers, line.c_str());
        if (grown) transfer->headers = grown;
    }
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, transfer->headers);

    if (curl_multi_add_handle(transfers_->multi, easy) != CURLM_OK) {
        Finish(id, {false, 0, {}, "could not start a web transfer"});
        return;
    }
    transfers_->running.push_back(std::move(transfer));
}

void CurlWebClient::Advance() {
    if (transfers_->running.empty()) return;
    int stillRunning = 0;
    curl_multi_perform(transfers_->multi, &stillRunning);

    int queued = 0;
    while (CURLMsg* message = curl_multi_info_read(transfers_->multi, &queued)) {
        if (message->msg != CURLMSG_DONE) continue;
        Transfer* transfer = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
        const CURLcode result = message->data.result;
        long status = 0;
        curl_easy_getinfo(message->easy_handle, CURLINFO_RESPONSE_CODE, &status);

        WebResponse response;
        response.status = static_cast<int>(status);
        response.body = std::move(transfer->received);
        if (result != CURLE_OK) {
            response.error = transfer->error[0] ? transfer->error : curl_easy_strerror(result);
        } else if (status >= 400 || status == 0) {
            response.error = "HTTP " + std::to_string(status);
        } else {
            response.success = true;
        }
        curl_multi_remove_handle(transfers_->multi, message->easy_handle);
        const WebRequestId id = transfer->id;
        std::erase_if(transfers_->running, [&](const auto& t) { return t.get() == transfer; });
        Finish(id, std::move(response));
    }
}

}  // namespace evo
