#pragma once
#include "platform/engine/Behaviour.h"

class Tutorial;

// The road of a level: on the "Ground" layer, except while the ReleaseToDig tutorial step runs, when it
// is on "Default".
class LevelGateRoad : public Behaviour {
protected:
    void OnEnable() override;   // TutorialStarted and TutorialEnded
    void OnDisable() override;  // removes both

private:
    void OnTutorialStarted(Tutorial* tutorial);
    void OnTutorialEnded(Tutorial* tutorial);
};
