#pragma once
#include "platform/engine/Behaviour.h"
#include "platform/ui/ClickEvent.h"

// A clickable element. Hosts (a window, the event system's ClickAt) and tests click it with Click().
class Button final : public Behaviour {
public:
    bool interactable = true;
    ClickEvent onClick;

    // interactable, and every canvas group above allows interaction.
    bool IsInteractable() const;
    // Runs the listeners when the button is active, enabled and interactable; whether it did.
    bool Click();
};
