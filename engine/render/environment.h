#pragma once
// Environment: the scene's look (render_settings.h) as content: while it is
// live, its settings are the render system's.

#include "engine/core/component.h"
#include "engine/render/render_settings.h"

namespace evo {

class Environment : public Behaviour {
    EVO_TYPE(Environment)

public:
    RenderSettings settings;

    void Reflect(Reflector& r) override;
    void OnEnable() override;
};

}  // namespace evo
