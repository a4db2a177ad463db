#pragma once
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

class Upgrade;

// Decides when the game saves, and writes the store once per save cycle.
//
// A cycle is one call of Save(): it raises the Save event, every subscribed saver copies its part into the
// SaveState through one SaveManager write, each write reports through SaveDataWrite, and once the event's
// delivery has returned the store is written once and, when that write completed, "LAST SAVE!" is logged.
// Delivery is synchronous, so the end of the delivery is the one moment at which every subscribed saver has
// written its part.
//
// saveRequestNumber (the savers counted in) is kept, but it no longer decides when the store is written:
// a saver that is subscribed before it counted itself in (made and saved in one frame) would let the count
// write the store before its own part is in, and one counted in but disabled never answers and would keep
// the cycle from ever completing. Reports are counted per cycle (the counter starts at 0 with each cycle)
// and only inside one; a write reported outside a cycle stays in the SaveState and goes out with the next.
//
// A cycle writes the store when at least one saver is counted in or at least one part was written, so a
// Save raised while no saver exists writes nothing. Save() called from inside a cycle (by a saver or a
// report listener) starts no second cycle: the running one writes at its end. Main thread only.
class SaveController final : public Behaviour {
public:
    // The live controller; set in Awake. A second controller destroys its whole object.
    static Ref<SaveController> Instance;

    float saveFrequency =
        30.0f;  // seconds of real time between timed saves (scene setting; not positive: off)
    float saveRequestGap = 10.0f;  // least real time since the last cycle before a bought upgrade saves

    // Runs a whole cycle before it returns (see the class comment) and restarts both timers. Nothing on a
    // duplicate that is waiting for its removal.
    void Save();

    // Every saver counts itself in once when it starts and out once when it is destroyed.
    void IncreaseSaveRequestNumber() { ++saveRequestNumber; }
    void DecreaseSaveRequestNumber();  // never below 0

    int SaveRequestNumber() const { return saveRequestNumber; }
    int SaveRequestCounter() const { return saveRequestCounter; }  // reports of the current or last cycle

protected:
    void Awake() override;
    void OnEnable() override;   // subscribes to SaveDataWrite and UpgradeApplied
    void OnDisable() override;  // removes both
    void Start() override;
    void Update() override;  // real-time timers, unaffected by the time scale
    void OnApplicationFocus(bool hasFocus) override;
    void OnDestroy() override;

private:
    void OnSaveDataWrite();
    void OnUpgradeApplied(const Upgrade& upgrade);
    bool IsInstance() const { return Instance.Get() == this; }

    int saveRequestNumber = 0;      // savers counted in
    int saveRequestCounter = 0;     // reports received in the current cycle
    float generalSaveTimer = 0.0f;  // real seconds since the last cycle, for the timed save
    float saveRequestTimer = 0.0f;  // real seconds since the last cycle, for the upgrade gap
    bool cycleRunning = false;
    bool subscribed = false;
};
