#pragma once
#include "game/ui/tutorials/TutorialID.h"
#include "platform/engine/Behaviour.h"

// Base of every tutorial step; a step raises TutorialStarted and TutorialEnded with itself.
class Tutorial : public Behaviour {
public:
    TutorialID tutorialID{};  // per-object setting
};
