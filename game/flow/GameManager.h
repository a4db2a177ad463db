#pragma once
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"

class PlayerCharacter;

// Starts play in the game scene: a short wait after the scene started, then the current level is chosen
// and created and the screen fades from the transition panel to the game panel. Also a saver of the save
// cycle: it adds the play time of the run to the saved play time. Main thread only.
class GameManager final : public Behaviour {
public:
    static constexpr float startDelay = 0.1f;        // game time, so every scene object has started
    static constexpr float startFadeSeconds = 2.0f;  // transition panel to game panel

    // Set in Awake; a second manager destroys its whole object.
    static Ref<GameManager> Instance;

    Ref<::PlayerCharacter> playerCharacter;  // scene setting

    ::PlayerCharacter* PlayerCharacter() const { return playerCharacter.Get(); }
    // Real seconds of this run not yet added to the saved play time.
    float TimeSinceStartup() const { return timeSinceStartup; }

    // Chooses the current level, creates it and fades to the game panel. The first level of a run is
    // started only this way: no transition events, no level-start analytics.
    void StartLevel();

protected:
    void Awake() override;
    void OnEnable() override;   // subscribes to Save
    void OnDisable() override;  // removes it
    void Start() override;      // counts itself in as a saver, then starts the level after startDelay
    void Update() override;
    void OnDestroy() override;  // counts itself out

private:
    void OnSave();
    bool IsInstance() const { return Instance.Get() == this; }
    Routine StartLevelAfterDelay();

    float timeSinceStartup = 0.0f;
    bool countedIn = false;
};
