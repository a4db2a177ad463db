#include "game/ui/tutorials/Tutorial.h"

#include "game/framework/save/SaveManager.h"
#include "game/ui/tutorials/TutorialManager.h"
#include "platform/engine/GameObject.h"

void Tutorial::Start() {
    const SaveManager* save = SaveManager::Instance.Get();
    if (save && save->IsTutorialCompleted(tutorialID)) RemoveTutorial();
}

void Tutorial::OnDestroy() {
    if (TutorialManager* manager = TutorialManager::Instance.Get()) manager->Forget(*this);
}

void Tutorial::RemoveTutorial(float delay) {
    Destroy(*this, delay);
}
