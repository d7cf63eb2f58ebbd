#pragma once
// AdvertisingIdSource: the device's advertising id, answered asynchronously as
// phones do — always on a later frame, never inside the request.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace evo {

struct AdvertisingIdAnswer {
    std::string id;                // empty when there is none
    bool trackingEnabled = false;  // whether the player allows tracking
    std::string error;             // why there is no id, when there is none
};

class AdvertisingIdSource {
public:
    using Callback = std::function<void(const AdvertisingIdAnswer&)>;
    using ErrorSink = std::function<void(std::string_view what)>;

    virtual ~AdvertisingIdSource() = default;
    // Asks for the id; `callback` runs from a later Poll.
    void Request(Callback callback);
    // Delivers the answers that are ready (once per frame); a callback that throws
    // is reported to `report` and the others still run. Requests made from a callback wait for the next Poll.
    void Poll(const ErrorSink& report);
    // Whether some request still waits for its answer.
    bool HasPendingRequests() const { return !pending_.empty(); }

protected:
    // The answer to a request after `pollsWaited` polls (1 on the first), or nothing while it is not ready.
    virtual std::optional<AdvertisingIdAnswer> Answer(int pollsWaited) = 0;

private:
    struct Pending {
        Callback callback;
        int pollsWaited = 0;
    };
    std::vector<Pending> pending_;
    std::vector<Pending> delivering_;
};

}  // namespace evo
