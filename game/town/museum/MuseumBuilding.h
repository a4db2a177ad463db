#pragma once
#include <memory>
#include <vector>

#include "game/gameplay/collectables/CollectableItemData.h"
#include "game/gameplay/collectables/TreasureID.h"
#include "game/gameplay/stack/CollectableStack.h"
#include "game/town/buildings/Building.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Template.h"
#include "platform/math/Math.h"

class Cashier;
class CollectableItem;
class Customer;
class MuseumBuildingSaveController;
class MuseumExhibitionTableController;
class MuseumSignboardController;
class PlayerCharacter;
class PlayerInteractionArea;
class Upgrade;
class UpgradeTarget;

// The museum: visitors come in while there is a table to look at, queue at the entrance, look at a free
// table, queue at the cash desk and pay a ticket there, served by the player standing at the desk or by
// the hired cashier. Each payment lands on the money pile as money items, which the player collects
// standing in the pile's zone. The ticket price grows with its upgrade and with every collected treasure.
//
// Every frame, in this order: the pile's collection, a new visitor, the entrance queue, the viewers, the
// cash desk. The pile, its last index and the cashier are saved (MuseumBuildingSaveData); queues and
// visitors start empty at each run. No payment is ever refused: a full pile takes the value onto its
// items in turn, and a payment still flying to the pile is saved as part of it.
class MuseumBuilding : public Building {
public:
    static constexpr float transactionStartDelay = 0.5f;  // seconds from the visitor's gesture to the money
    static constexpr float fullQueueMarkerHeight = 4.0f;

    Ref<Transform> entranceQueueStartingPoint;  // place 0; the queue runs back along its -forward
    Ref<Transform> customerSpawnPoint;
    Ref<Transform> cashDeskQueueStartingPoint;
    Ref<Transform> customerDespawnPoint;
    Ref<Transform> customerHolder;
    float customerSpawnFrequency = 3.0f;  // seconds between two visitors
    float distanceBetweenCustomersInQueue = 1.2f;
    std::vector<Template> customerTemplates;  // one chosen at random per visitor
    Ref<CollectableStack> moneyStack;         // the pile; its capacity is set on it
    Ref<PlayerInteractionArea> playerInteractionAreaCashDesk;
    Ref<GameObject> playerInteractionAreaUICashDesk;  // the desk zone's marker
    Ref<PlayerInteractionArea> playerInteractionAreaMoneyCollection;
    Ref<::Cashier> cashier;                  // hidden until hired
    float moneyCollectionFrequency = 0.1f;   // seconds between two takes off the pile
    float customerMoneyGiveDuration = 0.2f;  // flight of one payment, and the pause after it
    Ref<GameObject> maxQueueCapIndicatorForEntrance;
    Ref<GameObject> maxQueueCapIndicatorForExit;
    Ref<MuseumSignboardController> museumSignboardController;
    ::TreasureID initialTreasureID = ::TreasureID::None;  // given when the reveal tutorial ends

    CollectableStack* MoneyStack() const { return moneyStack.Get(); }
    int TicketPrice() const { return ticketPrice; }
    float CustomerExhibitionViewDuration() const { return customerExhibitionViewDuration; }
    float CustomerMovementSpeed() const { return customerMovementSpeed; }
    int EntranceQueueCapacity() const { return entranceQueueCapacity; }
    int ExitQueueCapacity() const { return exitQueueCapacity; }
    bool IsCashierAvailable() const { return isCashierAvailable; }
    int LastStackIndexAfterStackCapacityReached() const { return lastStackIndexAfterStackCapacityReached; }
    bool IsTransactionRunning() const { return transactionRunning; }
    // The saved pile and cashier are restored (or there was nothing to restore) and the museum runs.
    bool IsSetUp() const { return isSetUp; }
    ::Cashier* Cashier() const { return cashier.Get(); }
    MuseumExhibitionTableController* ExhibitionTableController() const { return exhibition.Get(); }

    // Front first; visitors gone meanwhile are left out.
    std::vector<Customer*> EntranceQueue() const { return Live(entranceQueue); }
    std::vector<Customer*> ExhibitionViewers() const { return Live(exhibitionViewers); }
    std::vector<Customer*> CashDeskQueue() const { return Live(cashDeskQueue); }
    // Place k of the queue starting at start.
    Vector3 QueuePlace(const Transform& start, int place) const;

    // The pile's records, bottom first, with the payments still flying onto it: what the save keeps.
    std::vector<CollectableItemData> GetMoneyStackItemDatas() const;
    // Items taken off the pile per collection step after holding the zone seconds long.
    static int GetNByTime(float seconds);

    // Hires the cashier: he serves from now on, the player's desk zone and its marker go.
    void ActivateCashier();
    // Ends the reveal tutorial as every building does; the first time, the museum is given its first
    // treasure (initialTreasureID) and presents it.
    void CompleteBuildingTutorial() override;
    // Ticket price, view time, walking speed and the queue capacities from the museum's upgrades.
    void CalculateBuildingValuesWithUpgrade();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;

private:
    struct MoneyFlight {
        Ref<CollectableItem> item;
        int value = 0;
    };

    static std::vector<Customer*> Live(const std::vector<Ref<Customer>>& list);
    void Prune();
    void OnLoadCompleted();
    void SetUpFromRecord();
    void RestorePile(const std::vector<CollectableItemData>& items);
    void OnUpgradeApplied(const Upgrade& upgrade);
    void OnTreasureSentToMuseum(::TreasureID treasureID, bool isPlayerSentFirstTreasure);
    void OnPlayerEnteredCashDesk(PlayerCharacter& player);
    void CalculateTicketPrice();
    void CalculateViewDurationAndSpeed();
    void CalculateQueueCapacities();
    void ShowTicketPrice();

    void CollectMoney();
    void SpawnCustomer();
    void MoveEntranceQueue();
    void UpdateExhibitionViewers();
    void ServeCashDesk();
    Routine Transaction(Ref<Customer> customer);
    void PayMoney(Customer& customer, int value);
    // A payment the full pile cannot take as an item: its value goes onto the pile's items in turn.
    // Returns the pile item that took it; none on an empty pile.
    CollectableItem* AddValueToPile(int value);
    void LandPayment(Ref<CollectableItem> item, int value);
    void CloseUpQueue(std::vector<Ref<Customer>>& queue, const Transform* start);
    static void ShowMarker(GameObject* marker, bool shown, Vector3 position = Vector3(0.0f));
    PlayerCharacter* PlayerAt(const PlayerInteractionArea* area) const;

    Ref<MuseumBuildingSaveController> _buildingSaveController;
    Ref<UpgradeTarget> _upgradeTarget;
    Ref<MuseumExhibitionTableController> exhibition;
    std::vector<Ref<Customer>> entranceQueue;
    std::vector<Ref<Customer>> exhibitionViewers;
    std::vector<Ref<Customer>> cashDeskQueue;
    std::vector<MoneyFlight> moneyInFlight;  // payments flying to a slot they hold
    RoutineHandle transactionRoutine;
    int ticketPrice = 0;
    float customerExhibitionViewDuration = 5.0f;
    float customerMovementSpeed = 3.0f;
    int entranceQueueCapacity = 3;
    int exitQueueCapacity = 3;
    float customerSpawnTimer = 0.0f;
    float moneyCollectionTimer = 0.0f;
    float moneyCollectionHoldTimer = 0.0f;
    int lastStackIndexAfterStackCapacityReached = 0;
    bool isCashierAvailable = false;
    bool transactionRunning = false;
    bool isSetUp = false;
    bool started = false;
    bool warnedNoVisitors = false;
};
