#pragma once
#include "platform/engine/Behaviour.h"
#include "platform/math/Color.h"
#include "platform/math/Math.h"

// A perspective camera looking along its Transform's forward (+z), y up. Headless it draws nothing; it
// maps world points to the screen for the interface (indicators, floating texts).
class Camera final : public Behaviour {
public:
    float fieldOfView = 60.0f;  // vertical, degrees
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    Color backgroundColor{0.53f, 0.76f, 0.92f};  // what a window clears to where nothing is drawn: the sky

    // The earliest enabled camera that is still active and enabled; nullptr when there is none.
    static Camera* main();

    // x and y in screen pixels (origin bottom left), z the distance in front of the camera along its
    // forward; a point behind it has a negative z and mirrored x and y.
    Vector3 WorldToScreenPoint(Vector3 worldPoint) const;
    // The unit direction from the camera's position through a screen point (pixels, origin bottom left):
    // every point along it maps back to that screen point.
    Vector3 ScreenPointToDirection(Vector2 screenPoint) const;

    // The same mapping as matrices, for a renderer. The view keeps the camera's axes (x right, y up,
    // z forward); the projection maps depths nearClipPlane..farClipPlane to -1..1 with w = depth, so a
    // point projected through both lands where WorldToScreenPoint puts it. aspect is width / height.
    glm::mat4 worldToCameraMatrix() const;
    glm::mat4 ProjectionMatrix(float aspect) const;

protected:
    void OnEnable() override;
    void OnDisable() override;
};
