/*
 * Collects the objects marked as pre-placed below a level, inactive ones included, has each
 * generate a new GUID and hands the list to the SaveStateController on the same object.
 */
#include "game/flow/LevelPrePlacedSavableObjectsSetter.h"

#include <vector>

#include "game/framework/save/SavableObject.h"
#include "game/framework/save/SaveStateController.h"
#include "platform/engine/GameObject.h"
#include "platform/log/Log.h"

void LevelPrePlacedSavableObjectsSetter::SetPreplacedSavableObjects() {
    SaveStateController* scope = GetComponent<SaveStateController>();
    if (!scope) {
        Log::Error("LevelPrePlacedSavableObjectsSetter on '" + name() +
                   "': no SaveStateController on the level's object; add one first");
        return;
    }
    std::vector<Ref<SavableObject>> prePlaced;
    for (SavableObject* object : gameObject().GetComponentsInChildren<SavableObject>(true)) {
        if (!object->objectSaveData.isPreplaced) continue;
        object->GenerateNewGUID();
        prePlaced.emplace_back(object);
    }
    // Called even when nothing was marked, so the controller then receives an empty list.
    scope->SetPrePlacedSavableObjects(std::move(prePlaced));
}
