#pragma once
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/tween/Tween.h"

class MeshRenderer;

// The border around a dig area; it fades out while the player digs inside. The fade works on the border
// material: the one of this object's renderer or, without one, of the first renderer among its children,
// found when the separator wakes. Without any renderer the fades do nothing.
class DiggableGroundSeparator final : public Behaviour {
public:
    static constexpr float visibleAlpha = 1.0f;
    static constexpr float hiddenAlpha = 0.2f;

    float visibilityChangeDuration = 0.3f;  // seconds

    // Replaces any running fade with one towards visible or hidden.
    void ChangeVisibility(bool isVisible);

    MeshRenderer* SeparatorRenderer() const { return _separatorRenderer.Get(); }

protected:
    void Awake() override;
    void OnDestroy() override { visibilityChangerTween.Kill(); }

private:
    Ref<MeshRenderer> _separatorRenderer;  // holds the separator material
    Tween visibilityChangerTween;
};
