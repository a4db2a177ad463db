#pragma once
#include "platform/engine/Behaviour.h"
#include "platform/engine/CallbackList.h"
#include "platform/engine/Ref.h"
#include "platform/math/Math.h"

class RectTransform;

// Drags its content along the allowed axes. The host (or a test) reports a drag with BeginDrag, Drag and
// EndDrag in screen pixels; the content's anchoredPosition follows the pointer. After the drag the content
// glides on with the release velocity, which decays by decelerationRate per second.
class ScrollRect final : public Behaviour {
public:
    bool horizontal = true;
    bool vertical = true;
    Ref<RectTransform> content;
    bool inertia = true;
    float decelerationRate = 0.135f;  // share of the velocity left after one second

    Vector2 velocity() const { return currentVelocity; }
    void SetVelocity(Vector2 value) { currentVelocity = value; }
    bool isDragging() const { return dragging; }

    CallbackList<Vector2> onBeginDrag;  // each with the pointer's screen position
    CallbackList<Vector2> onDrag;
    CallbackList<Vector2> onEndDrag;

    // Ignored while the component is not active and enabled; Drag and EndDrag without a begun drag too.
    void BeginDrag(Vector2 screenPosition);
    void Drag(Vector2 screenPosition);
    void EndDrag(Vector2 screenPosition);

protected:
    void Update() override;
    void OnDisable() override;

private:
    Vector2 Masked(Vector2 delta) const;

    Vector2 currentVelocity{0.0f, 0.0f};
    Vector2 lastPointer{0.0f, 0.0f};
    bool dragging = false;
};
