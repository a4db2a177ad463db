/*
 * Uses up a gate key that has reached its collector: the key is counted in the save, shown on the
 * panel and in a "+1" text, announced by an event and then despawned. Counting comes first, and
 * the later steps run only if it could be done.
 */
#include "game/gameplay/collectables/GateKeyCollectionBehaviour.h"

#include "game/framework/events/EventManager.h"
#include "game/framework/events/GameEvents.h"
#include "game/framework/save/SaveManager.h"
#include "game/gameplay/collectables/CollectableItem.h"
#include "game/gameplay/collectables/UndergroundObject2.h"
#include "game/ui/hud/GamePanel.h"
#include "game/ui/panels/UIManager.h"
#include "platform/engine/GameObject.h"
#include "platform/log/Log.h"

void GateKeyCollectionBehaviour::Awake() {
    item = gameObject().GetComponent<CollectableItem>();
    undergroundObject = gameObject().GetComponent<UndergroundObject2>();
}

void GateKeyCollectionBehaviour::Execute(GameObject& collector) {
    if (!item) {
        Log::Warning("GateKeyCollectionBehaviour on '" + gameObject().name +
                     "' has no CollectableItem beside it; nothing collected.");
        return;
    }
    SaveManager* save = SaveManager::Instance.Get();
    if (!save) {
        // A key used up without being counted would be lost for good: keep it in play instead.
        Log::Error("GateKeyCollectionBehaviour on '" + gameObject().name +
                   "': no SaveManager; the key drops loose.");
        DropLoose(*item);
        return;
    }
    const int amount = save->IncreaseCollectedGateKeyAmount();
    GamePanel* panel = UIManager::Instance ? UIManager::Instance->gamePanel.Get() : nullptr;
    if (panel) {
        panel->SetCurrencyAmountText(CurrencyAmountHolderID::GateKey, amount);
        // Only a key with an UndergroundObject2 sends a flying image to the panel; for others just
        // the number changes.
        if (undergroundObject)
            panel->CreateFlyingImage(CurrencyAmountHolderID::GateKey, Pools::Types::FlyingGateKeyImage,
                                     transform().position());
    }
    ShowPlusOneText(collector);
    LeaveSaveScopes(gameObject());

    EventManager::Get<GateKeyCollected>().Execute();
    // Despawning comes last because the steps above still use this object's position and
    // components, and listeners run while the key is still out of its pool.
    item->ResetAndDespawn();
}
