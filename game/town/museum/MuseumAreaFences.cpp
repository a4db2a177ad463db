/*
 * Switches the object on or off, at Start from the save and later from the reveal event. The
 * connection is made once and no disable drops it, so a hidden fence can still be brought back.
 */
#include "game/town/museum/MuseumAreaFences.h"

#include "game/framework/events/EventManager.h"
#include "game/framework/events/GameEvents.h"
#include "game/framework/save/SaveManager.h"
#include "platform/engine/GameObject.h"

void MuseumAreaFences::OnEnable() {
    if (!revealConnection)
        revealConnection =
            EventManager::Get<BuildingRevealed>().Connect(this, &MuseumAreaFences::OnBuildingRevealed);
}

void MuseumAreaFences::Start() {
    const bool revealed =
        SaveManager::Instance && SaveManager::Instance->IsBuildingRevealed(BuildingID::Museum);
    gameObject().SetActive(revealed == showOnMuseumReveal);
}

void MuseumAreaFences::OnBuildingRevealed(BuildingID buildingID) {
    if (buildingID == BuildingID::Museum) gameObject().SetActive(showOnMuseumReveal);
}
