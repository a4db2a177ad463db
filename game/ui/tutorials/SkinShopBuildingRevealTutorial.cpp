/*
 * Reveals the skin shop along two paths: a routine at start that catches up a save whose shop is
 * still hidden, and a level transition handler that acts on the level counter. Both silent cases
 * go through RevealSilently, which records the shop, activates it and asks for a navmesh refresh;
 * the remaining case raises TutorialStarted and passes the step to the shop's own tutorial.
 */
#include "game/ui/tutorials/SkinShopBuildingRevealTutorial.h"

#include "game/framework/events/EventManager.h"
#include "game/framework/events/GameEvents.h"
#include "game/framework/save/SaveController.h"
#include "game/framework/save/SaveManager.h"
#include "game/town/TownController.h"
#include "game/town/buildings/Building.h"
#include "platform/engine/GameObject.h"
#include "platform/log/Log.h"
#include "platform/tween/Tweens.h"

namespace {

// Gives 0 without a save, which matches neither reveal level and fails the catch-up test too.
int LevelCounter() {
    const SaveManager* save = SaveManager::Instance.Get();
    return save ? save->GetLevelCounter() : 0;
}

Building* SkinShop() {
    const TownController* town = TownController::Instance.Get();
    return town ? town->GetBuildingByBuildingID(BuildingID::SkinShop, 0) : nullptr;
}

}  // namespace

void SkinShopBuildingRevealTutorial::Start() {
    Tutorial::Start();
    if (isMarkedForDestruction()) return;
    StartRoutine(RevealOnceTheTownIsThere());
}

void SkinShopBuildingRevealTutorial::OnEnable() {
    EventManager::Get<LevelTransitionCompleted>().AddListener(
        this, &SkinShopBuildingRevealTutorial::OnLevelTransitionCompleted);
}

void SkinShopBuildingRevealTutorial::OnDisable() {
    EventManager::Get<LevelTransitionCompleted>().RemoveListener(
        this, &SkinShopBuildingRevealTutorial::OnLevelTransitionCompleted);
}

// The town is made only once the remote values are in, after the steps have started.
Routine SkinShopBuildingRevealTutorial::RevealOnceTheTownIsThere() {
    co_await WaitUntil([] { return static_cast<bool>(TownController::Instance); });
    const SaveManager* save = SaveManager::Instance.Get();
    // Catches a reveal that was missed, such as a save at counter 2 from a game closed before
    // revealDelay had passed.
    if (save && LevelCounter() > 1 && !save->IsBuildingRevealed(BuildingID::SkinShop)) RevealSilently();
}

void SkinShopBuildingRevealTutorial::RevealSilently() {
    // Recorded whether or not the town has the shop, so the catch-up at the next start does not
    // try again once this is saved.
    if (SaveManager* save = SaveManager::Instance.Get())
        save->AddBuildingIDToRevealedBuildings(BuildingID::SkinShop);
    if (Building* shop = SkinShop()) {
        shop->gameObject().SetActive(true);
    } else {
        Log::Warning("SkinShopBuildingRevealTutorial: the town has no skin shop to show; recorded as revealed");
    }
    // Comes after SetActive, so the shop is already active when listeners hear the request.
    EventManager::Get<RefreshNavmeshSurface>().Execute();
}

void SkinShopBuildingRevealTutorial::OnLevelTransitionCompleted() {
    const int levelCounter = LevelCounter();
    // Counter 2 queues the silent reveal, 3 falls through both tests and does nothing, 4 starts
    // the building tutorial.
    if (levelCounter == silentRevealLevel) {
        Tweens::DelayedCall(
            revealDelay,
            [self = Ref<SkinShopBuildingRevealTutorial>(this)] {
                // The step may be gone by the time the delay is over; then nothing is revealed or
                // saved.
                if (!self) return;
                RevealSilently();
                if (SaveController* saves = SaveController::Instance.Get()) saves->Save();
            },
            true);
        return;
    }
    if (levelCounter != buildingTutorialLevel) return;
    EventManager::Get<TutorialStarted>().Execute(this);
    Building* shop = SkinShop();
    if (!shop) {
        // Nothing can end a building tutorial that never starts; the step would count as running for good.
        Log::Warning("SkinShopBuildingRevealTutorial: the town has no skin shop for its tutorial; the step ends");
        EventManager::Get<TutorialEnded>().Execute(this);
        return;
    }
    shop->StartBuildingTutorial(this);
}
