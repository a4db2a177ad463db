#pragma once
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

class Collider;
class PlayerMovementController;
class Text;

// The trigger at the end of a level. When the player walks in, its input is switched off and, after the
// approval panel's proceed (when the game asks) or at once, the screen fades to the transition panel and
// LevelTransitionStarted is raised; LevelManager carries out the change. Staying puts the player back
// in the town and releases the point, so walking in again asks again. Main thread only.
class LevelTransitionPoint : public Behaviour {
public:
    static constexpr float fadeInSeconds = 1.0f;

    Ref<Text> levelText;  // scene setting: shows the number of the level that follows

    bool IsLevelTransitionPointActivated() const { return isLevelTransitionPointActivated; }

    // Proceed: reports the level's completion and fades to the transition panel, then raises
    // LevelTransitionStarted.
    virtual void DoLevelTransitionActions();
    // Stay: gives the player back in the town with input on and releases the point.
    virtual void LevelTransitionRejected();

protected:
    void OnEnable() override;  // "GO TO LEVEL " and the next level's number
    void OnTriggerEnter(Collider& other) override;

private:
    bool isLevelTransitionPointActivated = false;
    Ref<PlayerMovementController> playerMovementController;
};
