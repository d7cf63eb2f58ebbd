/*
 * Queues requests and answers them from Poll, which puts back, with its poll count, a request that
 * Answer cannot settle yet.
 */
#include "engine/platform/advertising_id.h"

#include <exception>
#include <utility>

namespace evo {

void AdvertisingIdSource::Request(Callback callback) { pending_.push_back({std::move(callback), 0}); }

void AdvertisingIdSource::Poll(const ErrorSink& report) {
    if (pending_.empty()) return;
    // A callback may call Request, which then grows pending_ and leaves the vector being looped
    // over untouched.
    delivering_.swap(pending_);
    for (Pending& request : delivering_) {
        const std::optional<AdvertisingIdAnswer> answer = Answer(++request.pollsWaited);
        if (!answer) {
            pending_.push_back(std::move(request));
            continue;
        }
        try {
            if (request.callback) request.callback(*answer);
        } catch (const std::exception& e) {
            report(e.what());
        }
    }
    delivering_.clear();
}

}  // namespace evo
