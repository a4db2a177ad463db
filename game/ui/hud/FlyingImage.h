#pragma once
#include "game/framework/pool/PoolTypes.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/tween/Tween.h"

class RectTransform;

// A pooled HUD icon that flies from where a collected item was seen into a counter and shrinks away on
// the way. Needs a RectTransform on its object.
class FlyingImage final : public Behaviour {
public:
    static constexpr float shrinkDelay = 0.4f;  // seconds of flight before the icon starts to shrink

    Pools::Types flyingImagePoolType = Pools::Types::FlyingJunkImage;  // the pool it goes back to

    // Ends a flight under way, then flies the icon's pivot to the screen point (x, y) over duration
    // seconds (in-out sine) at scale 1, shrinking linearly to nothing from shrinkDelay on, and goes back
    // to its pool on arrival.
    void Fly(float x, float y, float duration);
    bool IsFlying() const { return _flyingSequence.IsActive(); }

protected:
    void Awake() override;
    void OnDisable() override;  // a flight ends with the icon, however it was put away

private:
    Tween _flyingSequence;
    Ref<RectTransform> _rect;
};
