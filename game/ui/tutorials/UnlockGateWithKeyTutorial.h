#pragma once
#include "game/ui/tutorials/IndicatorTutorial.h"
#include "platform/engine/Routine.h"

// Points at the level's gate as keys come in: every gate key the step hears is counted in the save; the
// 1st and the 3rd bring a showing, once no tutorial runs and startDelay seconds of game time more. The
// showing that ends with 3 or more keys counted completes the step; an earlier one leaves it idle. Stays
// only with key gates: once the tuning is there (tested once per frame) the step removes itself under
// money gates.
class UnlockGateWithKeyTutorial final : public IndicatorTutorial {
public:
    static constexpr int firstShowingKey = 1;
    static constexpr int lastShowingKey = 3;

    float startDelay = 0.5f;  // seconds of game time after the other tutorials have ended

protected:
    void Start() override;
    void OnEnable() override;  // GateKeyCollected
    void OnDisable() override;
    void CompleteTutorial() override;

private:
    void OnGateKeyCollected();
    Routine KeepForKeyGates();
    Routine ShowWhenFree();
};
