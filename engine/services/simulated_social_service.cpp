/*
 * Splits each request from its result: calls store what should happen, and the next Tick applies
 * it and runs the callbacks, initialisation before visibility.
 */
#include "engine/services/simulated_social_service.h"

namespace evo {

void SimulatedSocialService::Initialize(const std::string& appId, SocialInitialized initialized,
                                        SocialVisibilityChanged visibilityChanged) {
    ++initializeCalls_;
    onInitialized_ = std::move(initialized);
    onVisibility_ = std::move(visibilityChanged);
    initPending_ = true;
    // The outcome is fixed here, so a later SetInitFails leaves a waiting attempt unchanged.
    initWorks_ = !appId.empty() && !initFails_;
}

void SimulatedSocialService::ActivateApp() {
    if (initialized_) ++activations_;
}

void SimulatedSocialService::Tick(float) {
    if (initPending_) {
        initPending_ = false;
        initialized_ = initWorks_;
        if (onInitialized_) onInitialized_();
    }
    if (visibility_) {
        const bool shown = *visibility_;
        // Cleared before the callback, so a change requested inside it waits for the next Tick.
        visibility_.reset();
        if (onVisibility_) onVisibility_(shown);
    }
}

}  // namespace evo
