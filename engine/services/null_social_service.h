#pragma once
// NullSocialService: no social SDK; it never initialises and never calls back.

#include "engine/services/social_service.h"

namespace evo {

class NullSocialService final : public SocialService {
public:
    bool IsInitialized() const override { return false; }
    void Initialize(const std::string&, SocialInitialized, SocialVisibilityChanged) override {}
    void ActivateApp() override {}
};

}  // namespace evo
