/*
 * Moves the content by pointer differences while a drag lasts, and by the velocity left over once
 * it ends. Drag() measures that velocity, EndDrag() keeps or clears it, and Update() spends it.
 */
#include "platform/ui/ScrollRect.h"

#include <cmath>

#include "platform/engine/Time.h"
#include "platform/ui/RectTransform.h"

Vector2 ScrollRect::Masked(Vector2 delta) const {
    return {horizontal ? delta.x : 0.0f, vertical ? delta.y : 0.0f};
}

void ScrollRect::BeginDrag(Vector2 screenPosition) {
    if (!isActiveAndEnabled()) return;
    dragging = true;
    lastPointer = screenPosition;
    currentVelocity = {0.0f, 0.0f};
    onBeginDrag.Invoke(screenPosition);
}

void ScrollRect::Drag(Vector2 screenPosition) {
    if (!dragging || !isActiveAndEnabled()) return;
    const Vector2 delta = Masked(screenPosition - lastPointer);
    lastPointer = screenPosition;
    if (RectTransform* moved = content.Get()) moved->anchoredPosition += delta;
    const float dt = Time::unscaledDeltaTime();
    // 10 pixels in 0.02 s make 500 per second; a frame without time keeps the last velocity,
    // avoiding a division by zero.
    if (dt > 0.0f) currentVelocity = delta / dt;
    onDrag.Invoke(screenPosition);
}

void ScrollRect::EndDrag(Vector2 screenPosition) {
    if (!dragging) return;
    dragging = false;
    if (!inertia) currentVelocity = {0.0f, 0.0f};
    onEndDrag.Invoke(screenPosition);
}

void ScrollRect::Update() {
    if (dragging) return;
    const float dt = Time::unscaledDeltaTime();
    if (dt <= 0.0f || currentVelocity == Vector2(0.0f)) return;
    if (RectTransform* moved = content.Get()) moved->anchoredPosition += Masked(currentVelocity) * dt;
    // The power makes the decay independent of frame rate: two steps of 0.5 s leave the same 0.135
    // as one of 1 s.
    currentVelocity *= std::pow(decelerationRate, dt);
    if (glm::length(currentVelocity) < 1.0f) currentVelocity = {0.0f, 0.0f};
}

void ScrollRect::OnDisable() {
    dragging = false;
}
