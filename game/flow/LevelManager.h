#pragma once
#include <vector>

#include "game/flow/LevelManagerBase.h"
#include "game/flow/SaveLevelOrderStore.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Template.h"

class DigForTreasureLevel;
class Transform;

// One authored level: the id the level order knows it by and the template that builds it (its root holds
// the DigForTreasureLevel).
struct LevelTemplate {
    int levelID = 0;
    Template levelTemplate;
};

// The game's level order over the saved state, and the keeper of the live level: creates it beside the
// town at the start of a run and at each level change, and runs the change itself once
// LevelTransitionStarted is raised (statistics, next level, fade back in, save cycle,
// LevelTransitionCompleted). Main thread only.
class LevelManager final : public LevelManagerBase {
public:
    static constexpr float fadeOutDelay = 0.5f;  // real time after the new level was created
    static constexpr float fadeOutSeconds = 1.0f;

    // Set in Awake; a second manager destroys its whole object.
    static Ref<LevelManager> Instance;

    // Scene settings.
    std::vector<LevelTemplate> moneyGateLevels;  // levels whose gates open with money
    std::vector<LevelTemplate> keyGateLevels;    // the same levels with key gates
    Ref<Transform> levelPoint;                   // where a level is placed; none: the world origin

    DigForTreasureLevel* CurrentLevel() const { return currentLevel.Get(); }
    // Game time at which the current level's play began; 0 for the first level of a run.
    float LevelStartTime() const { return levelStartTime; }

    // Replaces the current level with a new one of that id from the template list of the gate mode. An
    // id without a template is logged and keeps the current level.
    void CreateDigForTreasureLevel(int levelID);

protected:
    void Awake() override;
    void OnEnable() override;   // subscribes to LevelTransitionStarted
    void OnDisable() override;  // removes it
    void OnDestroy() override;
    ILevelOrderStore& LevelOrderStore() override { return store; }

private:
    // With freshEntry the stored level entry is cleared once the template is found, so a level created by
    // a change never restores the saved state of the one before it, even when the order picks the same id.
    bool CreateLevel(int levelID, bool freshEntry);
    void OnLevelTransitionStarted();
    void CompleteTransition();
    Routine FadeBackIn();
    bool IsInstance() const { return Instance.Get() == this; }

    SaveLevelOrderStore store;
    Ref<DigForTreasureLevel> currentLevel;
    float levelStartTime = 0.0f;
};
