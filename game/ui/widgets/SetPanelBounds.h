#pragma once
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Rect.h"

class RectTransform;

// Fits its rectangle to the screen's safe area when it starts.
class SetPanelBounds : public Behaviour {
public:
    Rect GetSafeArea() const;
    float GetSafeAreaX() const { return GetSafeArea().x; }
    // Anchors the rectangle to area, as fractions of the screen.
    void ApplySafeArea(Rect area);

protected:
    void Start() override;

private:
    Ref<RectTransform> panel;
};
