/*
 * Runs web requests over libcurl's multi interface. Begin sets up an easy handle for the request
 * and adds it to the shared multi handle; Advance moves the transfers along and turns finished
 * ones into responses; Wait sleeps until a socket or a timer needs attention. Each handle stores
 * the raw address of its Transfer, which is how Receive and Advance find their way back to it.
 */
#include "engine/net/curl_web_client.h"

#include <algorithm>
#include <climits>
#include <memory>
#include <string>
#include <vector>

#include "engine/net/curl_library.h"

namespace evo {

namespace {

// Held by unique_ptr because curl keeps raw pointers to this object and its error buffer: the
// address must not change when the list of transfers grows.
struct Transfer {
    const CurlLibrary& curl;
    WebRequestId id = 0;
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    std::string received;
    char error[CURL_ERROR_SIZE] = {};

    Transfer(const CurlLibrary& library, WebRequestId request) : curl(library), id(request) {}
    // The handle goes before the header list, which it refers to until it is cleaned up. Freeing a
    // null list does nothing.
    ~Transfer() {
        if (easy) curl.easyCleanup(easy);
        curl.slistFreeAll(headers);
    }
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;
};

// curl calls this for each chunk of the body; returning anything but the byte count would abort
// the transfer.
std::size_t Receive(char* data, std::size_t size, std::size_t count, void* user) {
    static_cast<Transfer*>(user)->received.append(data, size * count);
    return size * count;
}

}  // namespace

struct CurlWebClient::Transfers {
    const CurlLibrary& curl;
    CURLM* multi = nullptr;
    std::vector<std::unique_ptr<Transfer>> running;

    explicit Transfers(const CurlLibrary& library) : curl(library), multi(curl.multiInit()) {}
    ~Transfers() {
        // Easy handles leave the multi handle before they are cleaned up, and the multi handle
        // goes last, the order libcurl asks for.
        for (auto& transfer : running) curl.multiRemoveHandle(multi, transfer->easy);
        running.clear();
        curl.multiCleanup(multi);
    }
    Transfers(const Transfers&) = delete;
    Transfers& operator=(const Transfers&) = delete;
};

CurlWebClient::CurlWebClient() : CurlWebClient(Options{}) {}

CurlWebClient::CurlWebClient(Options options) : options_(options) {}

CurlWebClient::~CurlWebClient() = default;

void CurlWebClient::Begin(WebRequestId id, const WebRequest& request) {
    // libcurl is opened by the first request, not before.
    if (transfers_ == nullptr) {
        std::string problem;
        const CurlLibrary* library = CurlLibrary::Open(problem);
        if (library == nullptr) {
            Finish(id, {false, 0, {}, problem});
            return;
        }
        transfers_ = std::make_unique<Transfers>(*library);
    }
    const CurlLibrary& curl = transfers_->curl;
    auto transfer = std::make_unique<Transfer>(curl, id);
    transfer->easy = curl.easyInit();
    if (!transfer->easy || !transfers_->multi) {
        Finish(id, {false, 0, {}, "could not start a web transfer"});
        return;
    }
    CURL* easy = transfer->easy;
    curl.easySetopt(easy, CURLOPT_URL, request.url.c_str());
    curl.easySetopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl.easySetopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl.easySetopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl.easySetopt(easy, CURLOPT_MAXREDIRS, 5L);
    curl.easySetopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl.easySetopt(easy, CURLOPT_CONNECTTIMEOUT_MS, options_.connectTimeoutMs);
    curl.easySetopt(easy, CURLOPT_TIMEOUT_MS, options_.timeoutMs);
    curl.easySetopt(easy, CURLOPT_WRITEFUNCTION, &Receive);
    curl.easySetopt(easy, CURLOPT_WRITEDATA, transfer.get());
    curl.easySetopt(easy, CURLOPT_ERRORBUFFER, transfer->error);
    curl.easySetopt(easy, CURLOPT_PRIVATE, transfer.get());
    if (request.method == WebMethod::Post) {
        curl.easySetopt(easy, CURLOPT_POST, 1L);
        // The size has to be set before the body: COPYPOSTFIELDS then copies exactly that many
        // bytes, so a body with zero bytes inside is kept whole, and `request` need not outlive
        // this call.
        curl.easySetopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
        curl.easySetopt(easy, CURLOPT_COPYPOSTFIELDS, request.body.c_str());
    }
    for (const WebHeader& header : request.headers) {
        const std::string line = header.name + ": " + header.value;
        // A failed append returns null and leaves the old list intact, so the old pointer must be
        // kept for the destructor to free.
        curl_slist* grown = curl.slistAppend(transfer->headers, line.c_str());
        if (grown) transfer->headers = grown;
    }
    curl.easySetopt(easy, CURLOPT_HTTPHEADER, transfer->headers);

    if (curl.multiAddHandle(transfers_->multi, easy) != CURLM_OK) {
        Finish(id, {false, 0, {}, "could not start a web transfer"});
        return;
    }
    transfers_->running.push_back(std::move(transfer));
}

void CurlWebClient::Advance() {
    if (transfers_ == nullptr || transfers_->running.empty()) return;
    const CurlLibrary& curl = transfers_->curl;
    int stillRunning = 0;
    curl.multiPerform(transfers_->multi, &stillRunning);

    int queued = 0;
    while (CURLMsg* message = curl.multiInfoRead(transfers_->multi, &queued)) {
        if (message->msg != CURLMSG_DONE) continue;
        Transfer* transfer = nullptr;
        curl.easyGetinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
        // Copied now, because removing the handle further down invalidates the message.
        const CURLcode result = message->data.result;
        long status = 0;
        curl.easyGetinfo(message->easy_handle, CURLINFO_RESPONSE_CODE, &status);

        WebResponse response;
        response.status = static_cast<int>(status);
        response.body = std::move(transfer->received);
        // To curl a 404 is a completed transfer, so the HTTP status is judged separately: it gives
        // the error "HTTP 404", with status and body still passed on.
        if (result != CURLE_OK) {
            response.error = transfer->error[0] ? transfer->error : curl.easyStrerror(result);
        } else if (status >= 400 || status == 0) {
            response.error = "HTTP " + std::to_string(status);
        } else {
            response.success = true;
        }
        curl.multiRemoveHandle(transfers_->multi, message->easy_handle);
        // The id is copied before the erase destroys the transfer. Finish runs last, when neither
        // the multi handle nor the list refers to that transfer any more.
        const WebRequestId id = transfer->id;
        std::erase_if(transfers_->running, [&](const auto& t) { return t.get() == transfer; });
        Finish(id, std::move(response));
    }
}

std::chrono::microseconds CurlWebClient::Wait(std::chrono::microseconds atMost) {
    // Nothing in flight: nothing that could end the wait.
    if (transfers_ == nullptr || transfers_->running.empty()) return atMost;
    using Clock = std::chrono::steady_clock;
    const auto start = Clock::now();
    // Rounded up so that a short wait does not become a zero timeout: 300 us asks for 1 ms, where
    // truncation would give 0 and return at once.
    const auto ms = std::chrono::ceil<std::chrono::milliseconds>(atMost).count();
    int ready = 0;
    // Returns on socket activity, or sooner when one of curl's own timers is due.
    const int timeoutMs = static_cast<int>(std::min<long long>(ms, INT_MAX));
    // A failed poll counts as the whole wait, not as the near-zero time it took.
    if (transfers_->curl.multiPoll(transfers_->multi, nullptr, 0, timeoutMs, &ready) != CURLM_OK) return atMost;
    return std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - start);
}

}  // namespace evo
