/*
 * Tracks enabled cameras by handle so that Main can search them, and builds the left-handed
 * matrices that take a world point through view and clip space to the viewport.
 */
#include "engine/render/camera.h"

#include <algorithm>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/scene_object.h"

namespace evo {
namespace {

// Live cameras in the order they became live.
std::vector<ObjectHandle>& LiveCameras() {
    static std::vector<ObjectHandle> cameras;
    return cameras;
}

}  // namespace

Camera* Camera::Main() {
    for (ObjectHandle h : LiveCameras()) {
        // Handle and tag are checked on every call, so a handle that no longer resolves is skipped
        // and a changed tag counts at once.
        auto* camera = static_cast<Camera*>(ObjectRegistry::Get().Resolve(h));
        if (camera && camera->Owner().CompareTag("MainCamera")) return camera;
    }
    return nullptr;
}

Mat4 Camera::ViewMatrix() const {
    const Transform& t = GetTransform();
    return glm::lookAtLH(t.Position(), t.Position() + t.Forward(), t.Up());
}

Mat4 Camera::ProjectionMatrix(float aspect) const {
    if (orthographic_) {
        const float h = orthographicSize_;
        // Size 5 at aspect 2 shows x from -10 to 10 and y from -5 to 5.
        return glm::orthoLH_NO(-h * aspect, h * aspect, -h, h, near_, far_);
    }
    return glm::perspectiveLH_NO(glm::radians(fieldOfView_), aspect, near_, far_);
}

Vec3 Camera::WorldToViewportPoint(const Vec3& world, float aspect) const {
    const Vec4 view = ViewMatrix() * Vec4(world, 1);
    const Vec4 clip = ProjectionMatrix(aspect) * view;
    // In perspective w is the view depth, zero in the camera's own plane, where dividing by 1
    // avoids infinities. Behind the camera x and y come out mirrored, so check that z is positive.
    const float w = clip.w != 0 ? clip.w : 1;
    return {clip.x / w * 0.5f + 0.5f, clip.y / w * 0.5f + 0.5f, view.z};
}

void Camera::Reflect(Reflector& r) {
    Behaviour::Reflect(r);
    r.Field("fieldOfView", fieldOfView_);
    r.Field("nearClipPlane", near_);
    r.Field("farClipPlane", far_);
    r.Field("orthographic", orthographic_);
    r.Field("orthographicSize", orthographicSize_);
    r.Field("backgroundColor", background_);
}

void Camera::OnEnable() { LiveCameras().push_back(Handle()); }

void Camera::OnDisable() { std::erase(LiveCameras(), Handle()); }

}  // namespace evo
