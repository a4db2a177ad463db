#include "game/town/buildings/BuildingSaveController.h"

#include "game/town/TownController.h"
#include "game/town/TownSaveController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Routine.h"

namespace {

// Three frames let every component of the town finish its own start before the restore.
Routine RaiseLoadCompletedLater(Ref<BuildingSaveController> self, void (*raise)(BuildingSaveController&)) {
    co_await WaitFrames(3);
    if (self) raise(*self);
}

}  // namespace

void BuildingSaveController::LoadingCompleted() {
    loadPass = LoadPass::Loading;
    loadRoutine = StartRoutine(RaiseLoadCompletedLater(
        Ref<BuildingSaveController>(this), [](BuildingSaveController& c) { c.RaiseLoadCompleted(); }));
}

void BuildingSaveController::RaiseLoadCompleted() {
    loadPass = LoadPass::Completed;
    LoadCompleted.Invoke();
}

bool BuildingSaveController::WillBeLoaded() const {
    switch (loadPass) {
        case LoadPass::Loading:
            // A building hidden before the three frames are over never completes its load.
            return loadRoutine.IsRunning();
        case LoadPass::Completed:
        case LoadPass::Skipped:
            return false;
        case LoadPass::NotYet:
            break;
    }
    TownController* town = TownController::Instance.Get();
    ::TownSaveController* townSave = town ? town->TownSaveController() : nullptr;
    if (!townSave || townSave->HasCollectedBuildingSaveControllers()) return false;
    // The pass collects only what stands active below the town's root.
    return gameObject().activeInHierarchy() && GetComponentInParent<::TownSaveController>() == townSave;
}
