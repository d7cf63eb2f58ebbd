#pragma once
// SimulatedSocialService: initialises on the next frame (or fails, when told),
// can hide and show the game as the SDK's screens would, and counts activations.

#include <optional>

#include "engine/services/social_service.h"

namespace evo {

class SimulatedSocialService final : public SocialService {
public:
    // The next initialisation fails (IsInitialized stays false; the callback still runs).
    void SetInitFails(bool fails) { initFails_ = fails; }
    // The SDK's screens hide (false) or show (true) the game on the next frame.
    void SimulateVisibility(bool shown) { visibility_ = shown; }
    // Activations reported while initialised.
    int ActivationCount() const { return activations_; }
    // Initialize calls so far.
    int InitializeCount() const { return initializeCalls_; }

    bool IsInitialized() const override { return initialized_; }
    void Initialize(const std::string& appId, SocialInitialized initialized,
                    SocialVisibilityChanged visibilityChanged) override;
    void ActivateApp() override;

    void Tick(float realDelta) override;

private:
    SocialInitialized onInitialized_;
    SocialVisibilityChanged onVisibility_;
    std::optional<bool> visibility_;
    int activations_ = 0;
    int initializeCalls_ = 0;
    bool initPending_ = false;
    bool initWorks_ = false;
    bool initFails_ = false;
    bool initialized_ = false;
};

}  // namespace evo
