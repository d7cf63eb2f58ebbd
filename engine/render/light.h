#pragma once
// Light: a directional light shining along its object's +Z.

#include "engine/core/component.h"

namespace evo {

class Light : public Behaviour {
    EVO_TYPE(Light)

public:
    Color GetColor() const { return color_; }
    void SetColor(const Color& color) { color_ = color; }
    float Intensity() const { return intensity_; }
    void SetIntensity(float intensity) { intensity_ = intensity; }

    void Reflect(Reflector& r) override;

private:
    Color color_ = Color::White();
    float intensity_ = 1;
};

}  // namespace evo
