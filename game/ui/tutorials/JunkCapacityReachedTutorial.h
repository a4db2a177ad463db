#pragma once
#include "game/ui/tutorials/IndicatorTutorial.h"
#include "platform/engine/Routine.h"

// Where junk goes once the player can carry no more: shown, with the HUD's junk arrow, the first time the
// junk reaches its capacity, as soon as the game panel is the last panel chosen (tested once per frame
// until it is). A tap while it waits ends it unseen.
class JunkCapacityReachedTutorial final : public IndicatorTutorial {
public:
    bool IsWaitingForGamePanel() const { return _waitForGamePanel.IsRunning(); }

protected:
    void OnEnable() override;  // MaxJunkCapacityReached
    void OnDisable() override;
    void CompleteTutorial() override;

private:
    void OnMaxJunkCapacityReached();
    void Show();
    Routine ShowOnGamePanel();

    RoutineHandle _waitForGamePanel;
};
