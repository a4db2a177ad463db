/*
 * Announces the step and passes it to the town, which carries out the reveal.
 */
#include "game/ui/tutorials/BuildingRevealTutorial.h"

#include <string>

#include "game/framework/events/EventManager.h"
#include "game/framework/events/GameEvents.h"
#include "game/town/TownController.h"
#include "platform/engine/GameObject.h"
#include "platform/log/Log.h"

void BuildingRevealTutorial::RevealWithTutorial(BuildingID buildingID, bool raiseStarted) {
    if (raiseStarted) EventManager::Get<TutorialStarted>().Execute(this);
    TownController* town = TownController::Instance.Get();
    if (!town) {
        Log::Warning("Tutorial on '" + gameObject().name + "': no town to reveal " +
                     std::string(NameOf(buildingID).value_or("?")) + " in; the step ends");
        // Raised even when raiseStarted is false: the caller has then raised TutorialStarted
        // itself, and that start needs its end here too.
        EventManager::Get<TutorialEnded>().Execute(this);
        return;
    }
    town->RevealBuilding(buildingID, this);
}
