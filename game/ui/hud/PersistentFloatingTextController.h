#pragma once
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

class FloatingTextAnim;
class Text;

// The running "+N" money total over a collector: it grows a little with every increase and, once no
// increase came for disappearDuration, plays its end animation and destroys its own object (never the
// collector it is attached to). Made from a template, so its fields are set before it wakes.
class PersistentFloatingTextController : public Behaviour {
public:
    Ref<Text> targetText;
    Ref<FloatingTextAnim> endAnimation;  // absent: the object goes at once
    float disappearDuration = 0.25f;     // seconds without an increase before it ends
    float minScale = 0.5f;               // text scale at creation
    float maxScale = 2.0f;               // growth stops once the scale reaches this
    int maxAmount = 200;                 // increases from minScale to maxScale

    // Adds to the total and restarts the disappear timer; called for each money item collected.
    void IncreaseCurrentValue(int amount);

    int CurrentValue() const { return _currentValue; }
    bool IsActive() const { return _isActive; }  // false once it is ending

protected:
    void Awake() override;
    void Update() override;

private:
    void End();

    int _currentValue = 0;
    bool _isActive = false;
    float _despawnTimer = 0.0f;
    float _scaleUpValueForEachIncrease = 0.0f;
};
