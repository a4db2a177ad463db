#pragma once
#include <string>

#include "platform/engine/Behaviour.h"

// Sits on the skin model beside its Animator and turns the dig clip's "Dig" event into the game's Dig.
class PlayerAnimatorEventTransmitter : public Behaviour {
public:
    static constexpr const char* digEventName = "Dig";

    // Raises Dig for "Dig"; every other identifier is ignored.
    void TriggerAnimationEvent(const std::string& identifier);

protected:
    void OnAnimationEvent(const std::string& name) override;
};
