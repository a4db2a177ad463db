/*
 * Keeps the enabled cameras in a registry owned by the Engine and maps between world and screen.
 * OnEnable and OnDisable maintain the registry, and main() picks from it. The point mapping, its
 * inverse direction and the two matrices share one convention, so a change to the field of view or
 * axis handling in one must be made in the others.
 */
#include "platform/render/Camera.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Screen.h"

namespace {

struct CameraRegistry {
    std::vector<Ref<Camera>> cameras;  // in the order they were enabled
};

}  // namespace

void Camera::OnEnable() {
    Engine::Current().Service<CameraRegistry>().cameras.push_back(Ref<Camera>(this));
}

void Camera::OnDisable() {
    if (!Engine::Exists()) return;
    // Entries whose camera has died are swept out in the same pass.
    std::erase_if(Engine::Current().Service<CameraRegistry>().cameras,
                  [this](const Ref<Camera>& camera) { return !camera || camera.Get() == this; });
}

Camera* Camera::main() {
    if (!Engine::Exists()) return nullptr;
    const auto* registry = Engine::Current().FindService<CameraRegistry>();
    if (!registry) return nullptr;
    // Enabling appends, so a camera that is disabled and enabled again moves to the back.
    for (const Ref<Camera>& camera : registry->cameras) {
        Camera* found = camera.Get();
        if (found && found->isActiveAndEnabled() && !found->isMarkedForDestruction()) return found;
    }
    return nullptr;
}

Vector3 Camera::WorldToScreenPoint(Vector3 worldPoint) const {
    const Transform& view = transform();
    const Vector3 offset = worldPoint - view.position();
    const Quaternion inverse = glm::inverse(view.rotation());
    const Vector3 local = inverse * offset;
    const float width = static_cast<float>(Screen::width());
    const float height = static_cast<float>(Screen::height());
    const float tanHalf = std::tan(glm::radians(fieldOfView) * 0.5f);
    float depth = local.z;
    // Keeps the divisions below away from zero while preserving the sign; the returned z is still
    // the unclamped local.z.
    if (std::abs(depth) < 1e-6f) depth = depth < 0.0f ? -1e-6f : 1e-6f;
    const float ndcY = local.y / (depth * tanHalf);
    const float ndcX = local.x / (depth * tanHalf * (width / height));
    // With a 90 degree field and a height of 600, a point 5 up and 10 ahead has ndcY 0.5 and lands
    // at y = 450.
    return {(ndcX + 1.0f) * 0.5f * width, (ndcY + 1.0f) * 0.5f * height, local.z};
}

Vector3 Camera::ScreenPointToDirection(Vector2 screenPoint) const {
    const float width = static_cast<float>(std::max(Screen::width(), 1));
    const float height = static_cast<float>(std::max(Screen::height(), 1));
    const float tanHalf = std::tan(glm::radians(fieldOfView) * 0.5f);
    const float ndcX = screenPoint.x / width * 2.0f - 1.0f;
    const float ndcY = screenPoint.y / height * 2.0f - 1.0f;
    const Vector3 local{ndcX * tanHalf * (width / height), ndcY * tanHalf, 1.0f};
    return glm::normalize(transform().rotation() * local);
}

glm::mat4 Camera::worldToCameraMatrix() const {
    const Transform& view = transform();
    const glm::mat4 inverseRotation = glm::mat4_cast(glm::inverse(view.rotation()));
    return inverseRotation * glm::translate(glm::mat4(1.0f), -view.position());
}

glm::mat4 Camera::ProjectionMatrix(float aspect) const {
    const float tanHalf = std::tan(glm::radians(fieldOfView) * 0.5f);
    // A bad aspect or a far plane not beyond the near one is replaced, so no divisor below becomes
    // zero through them.
    const float safeAspect = aspect > 0.0f ? aspect : 1.0f;
    const float n = nearClipPlane;
    const float f = farClipPlane > n ? farClipPlane : n + 1.0f;
    glm::mat4 projection(0.0f);  // column major: projection[column][row]
    projection[0][0] = 1.0f / (tanHalf * safeAspect);
    projection[1][1] = 1.0f / tanHalf;
    // Depth n gives -n and depth f gives f; divided by w = depth, they become -1 and 1.
    projection[2][2] = (f + n) / (f - n);
    projection[3][2] = -2.0f * f * n / (f - n);
    projection[2][3] = 1.0f;
    return projection;
}
