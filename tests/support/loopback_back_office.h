#pragma once
// LoopbackBackOffice: the maker's back office as a real HTTP server on
// 127.0.0.1 (Debian's cpp-httplib), started by the test itself. It records
// every session upload and cross-promotion request, and answers the latter
// with a fixed text.

#include <httplib.h>

#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace evo::test {

// One request as the server received it.
struct Received {
    std::string path;
    std::string contentType;
    std::string body;
    // The query from its "?", empty when none.
    std::string query;
};

class LoopbackBackOffice {
public:
    explicit LoopbackBackOffice(std::string adAnswer) {
        server.Post("/v6/analytics/session", [this](const httplib::Request& req, httplib::Response& res) {
            Record(req);
            res.set_content("{}", "application/json");
        });
        server.Get("/v6/ads/request", [this, adAnswer](const httplib::Request& req, httplib::Response& res) {
            Record(req);
            res.set_content(adAnswer, "application/json");
        });
        // One request per connection, so stopping never waits on an idle client.
        server.set_keep_alive_max_count(1);
        port = server.bind_to_any_port("127.0.0.1");
        thread = std::thread([this] { server.listen_after_bind(); });
    }
    ~LoopbackBackOffice() {
        server.stop();
        thread.join();
    }
    LoopbackBackOffice(const LoopbackBackOffice&) = delete;
    LoopbackBackOffice& operator=(const LoopbackBackOffice&) = delete;

    // The base address the game's URL_PROD setting takes.
    std::string Base() const { return "http://127.0.0.1:" + std::to_string(port) + "/v"; }
    std::vector<Received> Requests() {
        std::lock_guard lock(mutex);
        return received;
    }
    // The requests made to `path`.
    std::vector<Received> RequestsTo(const std::string& path) {
        std::vector<Received> found;
        for (Received& r : Requests()) {
            if (r.path == path) found.push_back(std::move(r));
        }
        return found;
    }

    httplib::Server server;
    int port = 0;

private:
    void Record(const httplib::Request& req) {
        std::string query;
        if (const auto at = req.target.find('?'); at != std::string::npos) query = req.target.substr(at);
        std::lock_guard lock(mutex);
        received.push_back({req.path, req.get_header_value("Content-Type"), req.body, query});
    }
    std::mutex mutex;
    std::vector<Received> received;
    std::thread thread;
};

}  // namespace evo::test
