#pragma once
#ifdef DIGSITE_DEVELOPER_BUILD
#include "platform/debug/DebugConsole.h"

// The game's options on the debug console: developer actions under "Utilities" and the player's dig
// tuning under "Dig Settings". Setters clamp, the lower bound first; bounds that name another value use
// its current one. Editing a dig value changes nothing until ApplyDigSettings sends them all.
class DebugOptions final : public DebugConsoleOptions {
public:
    static constexpr const char* utilities = "Utilities";
    static constexpr const char* digSettings = "Dig Settings";
    static constexpr int junkToAdd = 20;

    void Register(DebugConsole& console) override;

    // Deletes every entry of the key-value store; the running game writes its state at the next save.
    void ClearStoredPreferences();
    int MoneyAmountToAdd() const { return moneyAmountToAdd; }
    void SetMoneyAmountToAdd(int value) { moneyAmountToAdd = value; }
    void AddMoney();
    // Twenty junk items, each of a real kind drawn at random.
    void AddJunk();
    // Through the scene's WorkerManager (nothing without one).
    void AddWorker();
    void RemoveLastWorker();

    float MinDigRadius() const { return minDigRadius; }
    void SetMinDigRadius(float value) { minDigRadius = value; }
    float MaxDigRadius() const { return maxDigRadius; }
    void SetMaxDigRadius(float value);
    float MinDigStrength() const { return minDigStrength; }
    void SetMinDigStrength(float value);
    float DigStrength() const { return digStrength; }
    void SetDigStrength(float value);
    float DigOperationDuration() const { return digOperationDuration; }
    void SetDigOperationDuration(float value);
    float PlayerDigFrequency() const { return playerDigFrequency; }
    void SetPlayerDigFrequency(float value);
    bool TapToDig() const { return tapToDig; }
    void SetTapToDig(bool value) { tapToDig = value; }
    bool DigWhileMoving() const { return digWhileMoving; }
    void SetDigWhileMoving(bool value) { digWhileMoving = value; }
    // Raises DigSettingsChanged with the eight dig values.
    void ApplyDigSettings();

private:
    int moneyAmountToAdd = 50000;
    float minDigRadius = 1.5f;
    float maxDigRadius = 20.0f;
    float minDigStrength = 0.01f;
    float digStrength = 0.5f;
    float digOperationDuration = 0.1f;
    float playerDigFrequency = 0.11f;
    bool tapToDig = false;
    bool digWhileMoving = false;
};
#endif
