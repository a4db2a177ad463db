#include "game/gameplay/collectables/MoneyCollectionBehaviour.h"

#include "game/framework/save/SaveManager.h"
#include "game/gameplay/collectables/CollectableItem.h"
#include "game/services/haptics/GameVibrationManager.h"
#include "game/ui/hud/GamePanel.h"
#include "game/ui/hud/PersistentFloatingTextController.h"
#include "game/ui/panels/UIManager.h"
#include "platform/engine/GameObject.h"
#include "platform/log/Log.h"

void MoneyCollectionBehaviour::Awake() {
    item = gameObject().GetComponent<CollectableItem>();
}

void MoneyCollectionBehaviour::Execute(GameObject& collector) {
    if (!item) {
        Log::Warning("MoneyCollectionBehaviour on '" + gameObject().name +
                     "' has no CollectableItem beside it; nothing collected.");
        return;
    }
    SaveManager* save = SaveManager::Instance.Get();
    if (!save) {
        // Money used up without being paid would be lost: keep the item in play instead.
        Log::Error("MoneyCollectionBehaviour on '" + gameObject().name +
                   "': no SaveManager; the money drops loose.");
        DropLoose(*item);
        return;
    }
    const int value = item->CollectableItemData().value;
    const int money = save->IncreaseCurrentCurrencyAmount(value);
    if (GamePanel* panel = UIManager::Instance ? UIManager::Instance->gamePanel.Get() : nullptr)
        panel->SetCurrencyAmountText(CurrencyAmountHolderID::Money, money);
    if (PersistentFloatingTextController* runningText = FindOrCreateRunningText(collector))
        runningText->IncreaseCurrentValue(value);
    if (GameVibrationManager* haptics = GameVibrationManager::Instance.Get())
        haptics->Vibrate(HapticTypes::SoftImpact);
    // Loose money (thrown by the shredder, a money pile) must not come back from a save once it is paid.
    LeaveSaveScopes(gameObject());
    item->ResetAndDespawn();
}

PersistentFloatingTextController* MoneyCollectionBehaviour::FindOrCreateRunningText(
    GameObject& collector) const {
    // A text already playing its end goes away soon: a new burst starts its own.
    for (PersistentFloatingTextController* text :
         collector.GetComponentsInChildren<PersistentFloatingTextController>())
        if (text->IsActive() && !text->isMarkedForDestruction()) return text;
    if (!runningTextTemplate.builder) return nullptr;
    GameObject& created =
        Instantiate(runningTextTemplate, collector.transform().position() + runningTextOffset, Math::identity,
                    collector.transform());
    return created.GetComponentInChildren<PersistentFloatingTextController>();
}
