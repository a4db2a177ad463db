#pragma once
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/math/Math.h"
#include "platform/tween/Tween.h"

class Button;

// A small punch of a button's scale on each click.
class ButtonClicker : public Behaviour {
public:
    Ref<Button> buttonToClicked;
    float duration = 0.2f;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnClicked();

    Tween _clickAnim;
    Vector3 restScale{1.0f};  // the scale before the first of a run of punches
};
