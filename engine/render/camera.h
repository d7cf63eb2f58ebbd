#pragma once
// Camera: a perspective (or orthographic) view from its object, looking along
// the object's +Z with +Y up. Main() is the first live camera tagged
// "MainCamera", in the order they became live.

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace evo {

class Camera : public Behaviour {
    EVO_TYPE(Camera)

public:
    // The first live, enabled camera whose object is tagged "MainCamera", or nullptr.
    static Camera* Main();

    // Vertical field of view in degrees (perspective).
    float FieldOfView() const { return fieldOfView_; }
    void SetFieldOfView(float degrees) { fieldOfView_ = degrees; }
    float NearClipPlane() const { return near_; }
    float FarClipPlane() const { return far_; }
    void SetClipPlanes(float nearPlane, float farPlane) {
        near_ = nearPlane;
        far_ = farPlane;
    }
    bool Orthographic() const { return orthographic_; }
    void SetOrthographic(bool orthographic) { orthographic_ = orthographic; }
    // Half the view's height in world units (orthographic).
    float OrthographicSize() const { return orthographicSize_; }
    void SetOrthographicSize(float size) { orthographicSize_ = size; }
    // What the view is cleared to before drawing.
    Color BackgroundColor() const { return background_; }
    void SetBackgroundColor(const Color& color) { background_ = color; }

    // World to view space: the camera at the origin looking along +Z.
    Mat4 ViewMatrix() const;
    // View to clip space for a view `aspect` (width / height) wide; depth -1..1.
    Mat4 ProjectionMatrix(float aspect) const;
    // A world point in viewport units: x, y in 0..1 from the bottom left, z its distance along the view.
    Vec3 WorldToViewportPoint(const Vec3& world, float aspect) const;

    void Reflect(Reflector& r) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    float fieldOfView_ = 60;
    float near_ = 0.1f;
    float far_ = 1000;
    bool orthographic_ = false;
    float orthographicSize_ = 5;
    Color background_ = Color::Black();
};

}  // namespace evo
