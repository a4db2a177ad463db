/*
 * Gates a click on the button's own state and the canvas groups above it before running its
 * listeners.
 */
#include "platform/ui/Button.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/CanvasGroup.h"

bool Button::IsInteractable() const {
    return interactable && CanvasGroup::AllowsInteraction(gameObject());
}

bool Button::Click() {
    if (!isActiveAndEnabled() || isMarkedForDestruction() || !IsInteractable()) return false;
    onClick.Invoke();
    return true;
}
