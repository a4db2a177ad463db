#include "game/ui/widgets/ButtonClicker.h"

#include "platform/engine/GameObject.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"

void ButtonClicker::OnEnable() {
    if (Button* button = buttonToClicked.Get()) button->onClick.AddListener(this, &ButtonClicker::OnClicked);
}

void ButtonClicker::OnDisable() {
    if (Button* button = buttonToClicked.Get())
        button->onClick.RemoveListener(this, &ButtonClicker::OnClicked);
}

void ButtonClicker::OnClicked() {
    Button* button = buttonToClicked.Get();
    if (!button) return;
    Transform& target = button->transform();
    // A punch cut short leaves the scale off its rest; start the next one from the rest, so quick clicks
    // never make the button drift.
    if (_clickAnim.IsActive()) {
        _clickAnim.Kill();
        target.SetLocalScale(restScale);
    } else {
        restScale = target.localScale();
    }
    _clickAnim = Tweens::PunchScale(target, Vector3(0.1f), duration, 0, 1.0f);
}
