#pragma once
#include <optional>
#include <string>
#include <vector>

#include "content/autoplay/OfferAnswers.h"
#include "game/gameplay/stack/CollectableStack.h"
#include "platform/engine/Ref.h"
#include "platform/input/InputDriver.h"
#include "platform/math/Math.h"

class DigForTreasureLevel;
class DiggableGround;
class GameObject;
class PowerUpPanelActivator;
class Treasure;

// Plays the game the way a person would, through the same touches a finger makes: one finger on the
// floating joystick steers the character toward the current target, lifting the finger stops it.
//
// The round: walk to the nearest ground spot that can still be dug, stand still and dig until the stack
// is full (or the spot reaches the bottom and the next one is chosen), carry the dirt to the sifting
// tank, take the ingots from its output, load them onto the truck, stand at the sale area to collect the
// money when the truck is back, and once every ground of the level is dug out and nothing is left to
// carry, walk through the level's transition point. Beside the round: junk goes to the shredder once
// a batch is held (or nothing is left to dig) and its thrown money is picked up; the level's gate is
// opened as soon as the keys or the money it still needs are held, after which its fenced ground is dug
// too (the way in and out leads through the opening); a shown unlock spot is paid once the money covers
// its remaining price; a worker is hired at the worker building's pad once the money reaches the next
// hire's price; the level's money pile is visited once and its offer tried; each treasure it
// uncovers it sends to the museum from the treasure's panel (free, or paid when the money reaches; never
// for an advertisement), and at the museum it serves the desk once its queue is full and collects the pile
// once money gathers on it. Buildings that are not there (not revealed, not built yet) are simply left
// out of the round. Whenever the money buys an upgrade listed at a pad, it walks onto the nearest such pad
// and, once the building's panel is open, presses the cheapest pay button while there is one, then closes the
// panel; a building panel it did not come for is closed at once. Whenever the game holds the character (a
// level change, a pop-up), the finger is lifted and the driver waits; a level change approval is answered
// with proceed. A running tutorial is watched to its end with the finger off the screen; one that is still
// there after tutorialTapSeconds is tapped away, as a player would once done reading.
//
// Made while the game scene runs (needs a live Engine); main thread only.
class AutoplayDriver final : public InputDriver {
public:
    enum class Task {
        Wait,
        Dig,
        DropDirt,
        TakeIngots,
        Sell,
        CollectMoney,
        Leave,
        DropJunk,
        CollectThrownMoney,
        OpenGate,
        UnlockBuilding,
        VisitMoneyPile,
        VisitDynamite,
        SendTreasure,
        ServeMuseumDesk,
        CollectMuseumMoney,
        BuyUpgrade,
        HireWorker,
    };

    static constexpr float arriveDistance = 0.3f;       // metres: close enough to a dig spot
    static constexpr float dynamitePadSeconds = 4.0f;   // on a dynamite pad: its offer has come and gone
    static constexpr float areaArriveDistance = 0.6f;   // metres from a building area's centre
    static constexpr float spotSpacing = 1.0f;          // metres between the dig spots tried on a ground
    static constexpr float stuckSeconds = 1.5f;         // no progress for this long: step round the obstacle
    static constexpr float dropTimeout = 6.0f;          // seconds at the tank without an item leaving
    static constexpr float ingotWaitSeconds = 2.0f;     // at the output with nothing coming: move on
    static constexpr float giveUpSeconds = 20.0f;       // at a building with nothing changing: choose again
    static constexpr float noSinkSeconds = 3.0f;        // digging without the ground giving way: next spot
    static constexpr float payTimeout = 8.0f;           // at a lock or spot with nothing paid: move on
    static constexpr float hireWithoutPanelSeconds = 5.0f;  // on the worker pad with no panel opening
    static constexpr float treasureReach = 1.0f;        // metres from a treasure: its panel is open by then
    static constexpr float treasureWaitSeconds = 3.0f;  // there without its panel opening: pass it over
    static constexpr int museumPileToCollect = 10;      // items on the museum's pile worth the walk
    static constexpr float museumNearby = 6.0f;         // metres from its pile: collect whatever lies there
    static constexpr float tutorialTapSeconds = 8.0f;   // real seconds of watching a tutorial before a tap
    static constexpr float payPressSeconds = 0.3f;      // between two pay presses in a building panel

    AutoplayDriver();

    Task task() const { return currentTask; }
    static const char* TaskName(Task task);
    // The level's grounds have no spot left that the player can dig.
    bool IsLevelDugOut() const { return levelDugOut; }
    int spotsDug() const { return spotsDone; }
    int treasuresSent() const { return treasuresSentCount; }
    // The power-up and skin offers it answered.
    const OfferAnswers& offers() const { return offerAnswers; }
    // Where the character is heading for the current task (world), if anywhere.
    std::optional<Vector3> CurrentTarget() const { return TargetOf(currentTask); }

protected:
    void FeedFrame(InputSystem& input) override;

private:
    struct Spot {
        Ref<DiggableGround> ground;
        Vector3 position{0.0f};  // world, on the ground's top as built
        bool done = false;
    };

    void RefreshLevel();
    void ChooseTask(const CollectableStack* stack);
    // The tasks beside the round (shredder, gate, unlock spots, money pile); false when none is due.
    bool ChooseSideTask(const CollectableStack* stack, bool digSpot);
    bool IsTaskDone(const CollectableStack* stack);
    std::optional<bool> IsSideTaskDone(const CollectableStack* stack);
    std::optional<Vector3> SideTargetOf(Task task) const;
    // Walks the leg through the gate's opening when the way to target needs it; true while it does.
    bool WalkThroughGate(InputSystem& input, Vector3 target, float deltaTime);
    void PressMoneyPileOffer();
    PowerUpPanelActivator* WaitingDynamitePad() const;
    Spot* NearestSpot(Vector3 from);
    bool CanStillDig(const Spot& spot) const;
    std::optional<Vector3> TargetOf(Task task) const;
    std::optional<Vector3> TransitionPoint() const;
    void UpdateDigging(const CollectableStack* stack, float deltaTime);
    // Steers toward target; true once there (the finger is lifted then).
    bool WalkTo(InputSystem& input, Vector3 target, float tolerance, float deltaTime);
    void Steer(InputSystem& input, Vector2 screenOffset);
    void Lift(InputSystem& input);
    Vector2 ScreenDirectionFor(Vector3 worldDirection) const;
    float JoystickRadius() const;
    void StartTask(Task task);
    // True while a tutorial runs: the driver only watches (and taps one that lasts).
    bool WaitOutTutorial(InputSystem& input);
    // The museum's part of the round, chosen before digging on; true when it chose a task.
    bool ChooseMuseumTask();
    // At the treasure: presses its send button once its panel is open; true when the task is over.
    bool UpdateSendingTreasure();
    // A building panel on top: buys at it while that is the task, else closes it; true while one is open.
    bool HandleBuildingPanel(InputSystem& input);

    Ref<GameObject> player;
    Ref<DigForTreasureLevel> level;
    std::vector<Spot> spots;
    Ref<Treasure> targetTreasure;
    Ref<GameObject> upgradePad;   // the pad of the BuyUpgrade task
    int hiredBefore = 0;          // the worker building's hired count when HireWorker began
    bool upgradesBought = false;  // the pad's panel was open and every affordable row bought
    float panelSeconds = 0.0f;    // since the last press in a building panel
    std::vector<Ref<Treasure>> passedOverTreasures;  // reached without their panel opening
    int treasuresSentCount = 0;
    OfferAnswers offerAnswers;
    int spotIndex = -1;
    int spotsDone = 0;
    bool levelDugOut = false;

    Task currentTask = Task::Wait;
    float taskSeconds = 0.0f;   // since the task began
    float standSeconds = 0.0f;  // since the character arrived where the task is done
    float noProgressSeconds = 0.0f;
    float idleDigSeconds = 0.0f;    // standing on the spot without a dig going on
    float unchangedSeconds = 0.0f;  // at the task's place with the stack unchanged
    float sinkSeconds = 0.0f;       // standing on the spot without sinking any deeper
    float lowestFeet = 0.0f;        // the lowest the feet went on this spot
    float detourSeconds = 0.0f;     // going round an obstacle
    Vector2 detourOffset{0.0f, 0.0f};
    float bestDistance = 0.0f;
    int lastItemCount = 0;
    int lastMoney = 0;  // paying counts as progress at a lock or spot
    bool arrived = false;
    Ref<GameObject> unlockingSpot;          // the spot UnlockBuilding pays
    Ref<GameObject> visitedMoneyPileLevel;  // the level whose pile was visited
    Ref<GameObject> visitedDynamiteLevel;   // the level whose dynamite station was visited
    std::optional<Vector3> lastWaypoint;

    float tutorialSeconds = 0.0f;  // watching the running tutorial
    bool fingerDown = false;
    int framesSincePress = 0;
    Vector2 joystickCentre{540.0f, 500.0f};
};
