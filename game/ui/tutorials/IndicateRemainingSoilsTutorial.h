#pragma once
#include <vector>

#include "game/framework/events/Delegate.h"
#include "game/ui/tutorials/Tutorial.h"
#include "platform/engine/Ref.h"

class DirtIndicatorController;
class GameObject;

// Where the remaining dirt lies: every dirt item spawned is tracked; once dirt has been lying about for
// markerDelay seconds of game time, each tracked item gets a marker at once. Collecting an item takes
// its marker and drops it; when none is left the count starts again with the next dirt. The first full
// stack ends the step for good. Raises neither TutorialStarted nor TutorialEnded.
class IndicateRemainingSoilsTutorial final : public Tutorial {
public:
    float markerDelay = 5.0f;  // seconds of game time with dirt tracked before the markers show

    bool IsShowingMarkers() const { return _isTutorialActive; }
    int TrackedCount() const { return static_cast<int>(_dirtIndicatorControllers.size()); }

protected:
    void OnEnable() override;  // DirtSpawned, PlayerStackCapacityReached
    void OnDisable() override;
    void Update() override;

private:
    void OnDirtSpawned(GameObject& dirt);
    void OnPlayerStackCapacityReached();
    void OnCollected(DirtIndicatorController& marker);
    void Untrack(DirtIndicatorController& marker);
    void UntrackAll();
    Delegate<void(DirtIndicatorController&)> CollectedHandler();

    std::vector<Ref<DirtIndicatorController>> _dirtIndicatorControllers;  // in spawn order
    float _timer = 0.0f;
    bool _isTutorialActive = false;
};
