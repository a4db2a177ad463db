/*
 * Binds the debug console to this object's own values and to the running game. Register hands the
 * console lambdas that call back into this object: the actions reach SaveManager, WorkerManager
 * and the HUD when these exist, while dig edits only change local fields. Several dig setters
 * limit a value by its partner's current one, so the order of edits can decide the result.
 * ApplyDigSettings then sends the whole set through EventManager.
 */
#include "game/services/debug/DebugOptions.h"
#ifdef DIGSITE_DEVELOPER_BUILD

#include "game/framework/events/EventManager.h"
#include "game/framework/events/GameEvents.h"
#include "game/framework/save/SaveManager.h"
#include "game/gameplay/collectables/JunkID.h"
#include "game/gameplay/player/DigSettings.h"
#include "game/town/workers/WorkerManager.h"
#include "game/ui/hud/GamePanel.h"
#include "game/ui/panels/UIManager.h"
#include "platform/engine/Random.h"
#include "platform/log/Log.h"
#include "platform/storage/KeyValueStore.h"

namespace {

// Lower bound first, then upper.
float Clamp(float value, float lo, float hi) {
    return value < lo ? lo : (value > hi ? hi : value);
}

// Null without a UIManager or while its panel reference is empty, so callers test the result
// before use.
GamePanel* Hud() {
    return UIManager::Instance ? UIManager::Instance->gamePanel.Get() : nullptr;
}

}  // namespace

// The lambdas capture this, so the object must outlive its console entries. Getters read the field
// at call time, so a value cut by a setter reads back as stored, not as typed.
void DebugOptions::Register(DebugConsole& console) {
    console.AddAction(utilities, "ClearStoredPreferences", [this] { ClearStoredPreferences(); });
    console.AddInt(utilities, "MoneyAmountToAdd", [this] { return MoneyAmountToAdd(); },
                   [this](int value) { SetMoneyAmountToAdd(value); });
    console.AddAction(utilities, "AddMoney", [this] { AddMoney(); });
    console.AddAction(utilities, "AddJunk", [this] { AddJunk(); });
    console.AddAction(utilities, "AddWorker", [this] { AddWorker(); });
    console.AddAction(utilities, "RemoveLastWorker", [this] { RemoveLastWorker(); });
    console.AddFloat(digSettings, "MinDigRadius", [this] { return MinDigRadius(); },
                     [this](float value) { SetMinDigRadius(value); });
    console.AddFloat(digSettings, "MaxDigRadius", [this] { return MaxDigRadius(); },
                     [this](float value) { SetMaxDigRadius(value); });
    console.AddFloat(digSettings, "MinDigStrength", [this] { return MinDigStrength(); },
                     [this](float value) { SetMinDigStrength(value); });
    console.AddFloat(digSettings, "DigStrength", [this] { return DigStrength(); },
                     [this](float value) { SetDigStrength(value); });
    console.AddFloat(digSettings, "DigOperationDuration", [this] { return DigOperationDuration(); },
                     [this](float value) { SetDigOperationDuration(value); });
    console.AddFloat(digSettings, "PlayerDigFrequency", [this] { return PlayerDigFrequency(); },
                     [this](float value) { SetPlayerDigFrequency(value); });
    console.AddBool(digSettings, "TapToDig", [this] { return TapToDig(); },
                    [this](bool value) { SetTapToDig(value); });
    console.AddBool(digSettings, "DigWhileMoving", [this] { return DigWhileMoving(); },
                    [this](bool value) { SetDigWhileMoving(value); });
    console.AddAction(digSettings, "ApplyDigSettings", [this] { ApplyDigSettings(); });
}

void DebugOptions::ClearStoredPreferences() {
    // Logged before the lookup, so the line appears even when there is no store to clear.
    Log::Info("DebugOptions: every stored preference is deleted");
    if (KeyValueStore* store = KeyValueStore::Current()) store->DeleteAll();
}

void DebugOptions::AddMoney() {
    if (!SaveManager::Instance) return;
    // The HUD gets the new total returned here, not the amount added. Without a HUD the money is
    // still added to the save.
    const int money = SaveManager::Instance->IncreaseCurrentCurrencyAmount(moneyAmountToAdd);
    if (GamePanel* hud = Hud()) hud->SetCurrencyAmountText(CurrencyAmountHolderID::Money, money);
}

void DebugOptions::AddJunk() {
    if (!SaveManager::Instance) return;
    for (int i = 0; i < junkToAdd; ++i) {
        // The + 1 puts the range's end one past Barrel, so that the last kind can be drawn too.
        const int kind = Random::Range(static_cast<int>(JunkID::CogWheel), static_cast<int>(JunkID::Barrel) + 1);
        SaveManager::Instance->AddCollectedJunk(static_cast<JunkID>(kind));
    }
    // Refreshed once after the loop with the saved total, rather than for each item.
    if (GamePanel* hud = Hud())
        hud->SetCurrencyAmountText(CurrencyAmountHolderID::Junk, SaveManager::Instance->GetCurrentJunkAmount());
}

void DebugOptions::AddWorker() {
    if (WorkerManager::Instance) WorkerManager::Instance->CreateWorker();
}

void DebugOptions::RemoveLastWorker() {
    if (WorkerManager::Instance) WorkerManager::Instance->RemoveWorker();
}

// With the default minDigRadius the range is 1.5 to 60: 100 becomes 60, and 1 becomes 1.5.
void DebugOptions::SetMaxDigRadius(float value) {
    maxDigRadius = Clamp(value, minDigRadius, 60.0f);
}

// Held at or under the current digStrength: 0.8 against the default 0.5 is stored as 0.5. To go
// higher, raise digStrength first.
void DebugOptions::SetMinDigStrength(float value) {
    minDigStrength = Clamp(value, 0.0f, digStrength);
}

void DebugOptions::SetDigStrength(float value) {
    digStrength = Clamp(value, minDigStrength, 5.0f);
}

// The ceiling is the current playerDigFrequency: at its default of 0.11, asking for 0.3 stores
// 0.11.
void DebugOptions::SetDigOperationDuration(float value) {
    digOperationDuration = Clamp(value, 0.05f, playerDigFrequency);
}

// The added 0.01 keeps the new value above digOperationDuration: with the default duration of 0.1,
// asking for 0.05 gives about 0.11.
void DebugOptions::SetPlayerDigFrequency(float value) {
    playerDigFrequency = Clamp(value, digOperationDuration + 0.01f, 5.0f);
}

void DebugOptions::ApplyDigSettings() {
    // Arguments are matched by position, six floats and then two bools, so a swapped pair would
    // still compile. The event carries the values of this moment; later edits need another call.
    EventManager::Get<DigSettingsChanged>().Execute(DigSettings(minDigRadius, maxDigRadius, minDigStrength,
                                                                digStrength, digOperationDuration,
                                                                playerDigFrequency, tapToDig, digWhileMoving));
}

#endif
