/*
 * Ties a step to the save, which holds completion by tutorialID, and to the manager's list of
 * running steps. Without a save a step counts as not completed and marking it does nothing.
 */
#include "game/ui/tutorials/Tutorial.h"

#include "game/framework/save/SaveManager.h"
#include "game/ui/tutorials/TutorialManager.h"
#include "platform/engine/GameObject.h"

void Tutorial::Start() {
    const SaveManager* save = SaveManager::Instance.Get();
    if (save && save->IsTutorialCompleted(tutorialID)) RemoveTutorial();
}

void Tutorial::OnDestroy() {
    // Covers a step destroyed between its TutorialStarted and TutorialEnded.
    if (TutorialManager* manager = TutorialManager::Instance.Get()) manager->Forget(*this);
}

void Tutorial::RemoveTutorial(float delay) {
    Destroy(*this, delay);
}

bool Tutorial::IsCompleted() const {
    const SaveManager* save = SaveManager::Instance.Get();
    return save && save->IsTutorialCompleted(tutorialID);
}

void Tutorial::MarkCompleted() const {
    if (SaveManager* save = SaveManager::Instance.Get()) save->CompleteTutorial(tutorialID);
}
