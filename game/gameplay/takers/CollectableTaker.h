#pragma once
#include <functional>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

class GameObject;
class PlayerInteractionArea;
class Text;
class Transform;

// A spot that draws a needed amount of something from the player while the player stands in its area, a
// few units per period, and shows each unit flying from the player into its take point. The payment is
// counted when a unit is sent; completion is decided as the units land. Kinds say what a unit is.
//
// Timers run on unscaled time, so paying keeps its pace whatever the game's time scale.
class CollectableTaker : public Behaviour {
public:
    static constexpr float flightSeconds = 0.5f;  // each of the unit's two legs
    static constexpr float riseMin = 5.0f;        // metres above the player the unit first flies to
    static constexpr float riseMax = 7.0f;

    int amountNeed = 0;                                // set by InitializeCollectableTake
    int constantTakeAmount = 0;                        // units per period; 0 or less: 1, 2, 3 by hold time
    float takeFrequency = 0.1f;                        // seconds between takes
    Ref<PlayerInteractionArea> playerInteractionArea;  // where the player must stand
    Ref<Transform> takePoint;                          // where the units fly to
    Ref<Text> remainingAmountText;                     // may be absent
    bool canTake = false;  // content sets it on a working taker; cleared once the amount is complete

    // Called with the remaining amount (0) as each unit of the completing take lands: one to three
    // times for a time-based taker; callers ignore repeats. Also once at once from
    // InitializeCollectableTake when nothing remains.
    std::function<void(int)> TakeCompleted;
    // Called at every take with its units and the remaining amount.
    std::function<void(int, int)> Take;

    int CurrentTakeAmount() const { return _currentTakeAmount; }
    int RemainingAmount() const;
    // need becomes amountNeed and currentTakeAmount the amount taken so far (text updated); with nothing
    // left to take, TakeCompleted(0) at once.
    void InitializeCollectableTake(int currentTakeAmount, int need);

protected:
    // After a take was counted: the kind spends what it took.
    virtual void OnTake(int takeAmount, int remainingAmount) = 0;
    // The object of the next unit; none skips its flight (the unit lands at once).
    virtual GameObject* GetCollectableObject() = 0;
    virtual bool IsCollectableItemAvailable() const = 0;
    // How many units the player can give right now.
    virtual int AvailableAmount() const = 0;

    void Awake() override;  // the text shows what remains (the whole need until something is taken)
    void Update() override;

    // The player standing in the area, or none.
    GameObject* PlayerObject() const;

private:
    void SetCurrentTakeAmount(int amount);
    void FlyUnit(GameObject& unit, int remaining);
    void OnUnitLanded(int remaining);
    void ResetTimers();

    int _currentTakeAmount = 0;
    float _frequencyTimer = 0.0f;  // since the last take
    float _timer = 0.0f;           // hold time since the player started paying
};
