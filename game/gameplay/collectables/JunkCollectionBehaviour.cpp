/*
 * Turns a collected junk item into a saved count. Awake gathers the components on the same object,
 * and Execute settles the outcome before it changes anything: a missing manager or a full store
 * ends in DropLoose. Otherwise the saved amount drives both the HUD text and the capacity event,
 * and the item is despawned at the end.
 */
#include "game/gameplay/collectables/JunkCollectionBehaviour.h"

#include "game/framework/data/GameDataManager.h"
#include "game/framework/events/EventManager.h"
#include "game/framework/events/GameEvents.h"
#include "game/framework/save/SaveManager.h"
#include "game/gameplay/collectables/CollectableItem.h"
#include "game/gameplay/collectables/CollectablePhysicsController.h"
#include "game/gameplay/collectables/Junk.h"
#include "game/gameplay/collectables/UndergroundObject2.h"
#include "game/ui/hud/GamePanel.h"
#include "game/ui/panels/UIManager.h"
#include "platform/engine/GameObject.h"
#include "platform/log/Log.h"

void JunkCollectionBehaviour::Awake() {
    junk = gameObject().GetComponent<Junk>();
    physicsController = gameObject().GetComponent<CollectablePhysicsController>();
    item = gameObject().GetComponent<CollectableItem>();
    undergroundObject = gameObject().GetComponent<UndergroundObject2>();
}

void JunkCollectionBehaviour::Execute(GameObject& collector) {
    if (!item) {
        Log::Warning("JunkCollectionBehaviour on '" + gameObject().name +
                     "' has no CollectableItem beside it; nothing collected.");
        return;
    }
    SaveManager* save = SaveManager::Instance.Get();
    GameDataManager* data = GameDataManager::Instance.Get();
    if (!save || !data) {
        // Without the saved list or the capacity the pick-up cannot be counted: keep the junk in play.
        Log::Error("JunkCollectionBehaviour on '" + gameObject().name +
                   "': no SaveManager or GameDataManager; the junk drops loose.");
        DropLoose(*item);
        return;
    }
    const int capacity = data->PlayerData().maxJunkCapacity;
    // With a capacity of 20, a saved amount of 19 passes and becomes 20, which raises both events
    // below; at 20 the next item drops loose here.
    if (save->GetCurrentJunkAmount() >= capacity) {
        DropLoose(*item);
        return;
    }

    // The Junk component's kind wins; the item's own data is used only when there is no such
    // component.
    const JunkID id = junk ? junk->JunkID() : item->CollectableItemData().junkID;
    const int amount = save->AddCollectedJunk(id);
    GamePanel* panel = UIManager::Instance ? UIManager::Instance->gamePanel.Get() : nullptr;
    if (panel) {
        panel->SetCurrencyAmountText(CurrencyAmountHolderID::Junk, amount);
        // The flying image starts at the junk's position, so it has to be created before the item
        // is despawned.
        if (undergroundObject)
            panel->CreateFlyingImage(CurrencyAmountHolderID::Junk, Pools::Types::FlyingJunkImage,
                                     transform().position());
    }
    ShowPlusOneText(collector);
    LeaveSaveScopes(gameObject());

    EventManager::Get<JunkCollected>().Execute();
    if (amount >= capacity) EventManager::Get<MaxJunkCapacityReached>().Execute();
    // Last, because the steps above still use this object's transform and save scopes.
    item->ResetAndDespawn();
}
