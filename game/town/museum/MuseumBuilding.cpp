/*
 * Runs the museum's visitors and its income. A visitor passes through three lists, entranceQueue,
 * exhibitionViewers and cashDeskQueue, and pays at the desk in a coroutine whose money items fly
 * to the pile, from which the player collects them. Update drives these steps by polling, and does
 * nothing until SetUpFromRecord has run, either after a load or from defaults. Prices, speeds and
 * capacities are cached members, recalculated when an upgrade or a new treasure is announced.
 * Walks, payments and flights last many frames, so what they refer to is held by Ref and checked
 * again before use.
 */
#include "game/town/museum/MuseumBuilding.h"

#include <algorithm>
#include <climits>
#include <string>

#include "game/flow/DigForTreasureLevel.h"
#include "game/flow/LevelManager.h"
#include "game/framework/data/GameDataManager.h"
#include "game/framework/events/EventManager.h"
#include "game/framework/events/GameEvents.h"
#include "game/framework/pool/PoolManager.h"
#include "game/framework/save/SaveManager.h"
#include "game/framework/upgrades/Upgrade.h"
#include "game/framework/upgrades/UpgradeTarget.h"
#include "game/framework/util/Utility.h"
#include "game/gameplay/collectables/CollectableItem.h"
#include "game/gameplay/collectables/CollectableItemsCreator.h"
#include "game/gameplay/collectables/Money.h"
#include "game/gameplay/player/PlayerCharacter.h"
#include "game/services/analytics/GameEventManager.h"
#include "game/town/buildings/PlayerInteractionArea.h"
#include "game/town/museum/Cashier.h"
#include "game/town/museum/Customer.h"
#include "game/town/museum/ExhibitionTable.h"
#include "game/town/museum/MuseumBuildingData.h"
#include "game/town/museum/MuseumBuildingSaveController.h"
#include "game/town/museum/MuseumExhibitionTableController.h"
#include "game/town/museum/MuseumSignboardController.h"
#include "game/town/sales/WaitingForMoneyCollection.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/engine/Time.h"
#include "platform/log/Log.h"
#include "platform/tween/Tweens.h"

namespace {

// Without a GameDataManager the defaults built into the data type apply, so the calculations below
// need no check of their own.
const MuseumBuildingData& Tuning() {
    static const MuseumBuildingData builtIn;
    return GameDataManager::Instance ? GameDataManager::Instance->MuseumBuildingData() : builtIn;
}

int CollectedTreasureCount() {
    return SaveManager::Instance ? static_cast<int>(SaveManager::Instance->GetCollectedTreasureIDs().size())
                                 : 0;
}

int LevelCounter() {
    return SaveManager::Instance ? SaveManager::Instance->GetLevelCounter() : 0;
}

void UpdateMoneyModel(CollectableItem& item) {
    if (Money* money = item.gameObject().GetComponent<Money>()) money->ChangeMoneyModelWithValue();
}

// The sum is formed in 64 bits and clamped, so an item that keeps taking payments stops at the
// limit instead of overflowing: INT_MAX - 1 plus 5 gives INT_MAX.
void AddSaturating(CollectableItem& item, int value) {
    const long long sum = static_cast<long long>(item.CollectableItemData().value) + value;
    item.CollectableItemData().SetValue(static_cast<int>(std::clamp<long long>(sum, INT_MIN, INT_MAX)));
}

}  // namespace

// Leaves out destroyed visitors and keeps the list order. The result holds plain pointers, so use
// it at once and do not store it.
std::vector<Customer*> MuseumBuilding::Live(const std::vector<Ref<Customer>>& list) {
    std::vector<Customer*> live;
    for (const Ref<Customer>& customer : list)
        if (customer) live.push_back(customer.Get());
    return live;
}

int MuseumBuilding::GetNByTime(float seconds) {
    // The museum's pile speeds up as the truck's does.
    return WaitingForMoneyCollection::GetNByTime(seconds);
}

// Place 0 is the start point itself and higher places line up behind it, against its forward
// direction. With a distance of 2, place 3 is 6 units behind the start.
Vector3 MuseumBuilding::QueuePlace(const Transform& start, int place) const {
    return start.position() - start.forward() * (distanceBetweenCustomersInQueue * static_cast<float>(place));
}

void MuseumBuilding::Awake() {
    _buildingSaveController = gameObject().GetComponent<MuseumBuildingSaveController>();
    _upgradeTarget = gameObject().GetComponent<UpgradeTarget>();
    exhibition = gameObject().GetComponent<MuseumExhibitionTableController>();
    ShowMarker(maxQueueCapIndicatorForEntrance.Get(), false);
    ShowMarker(maxQueueCapIndicatorForExit.Get(), false);
    // The cashier stays hidden until ActivateCashier shows it.
    if (::Cashier* hired = cashier.Get()) hired->gameObject().SetActive(false);
    customerSpawnTimer = customerSpawnFrequency;  // the first visitor comes at once
}

// What is added here is removed in OnDisable. The two must stay in step, or a museum hidden and
// shown again would handle one event twice.
void MuseumBuilding::OnEnable() {
    EventManager::Get<UpgradeApplied>().AddListener(this, &MuseumBuilding::OnUpgradeApplied);
    EventManager::Get<TreasureSentToMuseum>().AddListener(this, &MuseumBuilding::OnTreasureSentToMuseum);
    if (_buildingSaveController)
        _buildingSaveController->LoadCompleted.Add(Delegate<void()>(this, &MuseumBuilding::OnLoadCompleted));
    if (PlayerInteractionArea* desk = playerInteractionAreaCashDesk.Get())
        desk->PlayerEnteredArea.Add(
            Delegate<void(PlayerCharacter&)>(this, &MuseumBuilding::OnPlayerEnteredCashDesk));
    // Hidden while its record arrived, or before it could: it restores itself from what was fetched now.
    if (started && !isSetUp && !(_buildingSaveController && _buildingSaveController->WillBeLoaded()))
        SetUpFromRecord();
}

void MuseumBuilding::OnDisable() {
    EventManager::Get<UpgradeApplied>().RemoveListener(this, &MuseumBuilding::OnUpgradeApplied);
    EventManager::Get<TreasureSentToMuseum>().RemoveListener(this, &MuseumBuilding::OnTreasureSentToMuseum);
    if (_buildingSaveController)
        _buildingSaveController->LoadCompleted.RemoveLast(
            Delegate<void()>(this, &MuseumBuilding::OnLoadCompleted));
    if (PlayerInteractionArea* desk = playerInteractionAreaCashDesk.Get())
        desk->PlayerEnteredArea.RemoveLast(
            Delegate<void(PlayerCharacter&)>(this, &MuseumBuilding::OnPlayerEnteredCashDesk));
}

void MuseumBuilding::Start() {
    // The first OnEnable comes before Start, so this flag keeps the set-up branch there for later
    // enablings.
    started = true;
    // Gives the values a first result even when the record is still to come; SetUpFromRecord works
    // them out again.
    CalculateBuildingValuesWithUpgrade();
    // No load pass will reach a museum created or first shown after the town's: it starts from defaults.
    if (!isSetUp && !(_buildingSaveController && _buildingSaveController->WillBeLoaded())) SetUpFromRecord();
}

// [SECTION] Save

void MuseumBuilding::OnLoadCompleted() {
    // A second pass would put the saved money on the pile once more.
    if (isSetUp) {
        Log::Warning("Museum Building: set up already; a second load is ignored");
        return;
    }
    SetUpFromRecord();
}

void MuseumBuilding::SetUpFromRecord() {
    std::shared_ptr<MuseumBuildingSaveData> record;
    if (_buildingSaveController)
        record =
            std::dynamic_pointer_cast<MuseumBuildingSaveData>(_buildingSaveController->BuildingSaveData());
    Log::Info(std::string("Load Completed => Museum Building \nIs Save Data Null => ") +
              (record ? "False" : "True"));
    // Opens Update. A missing record, or one of another type, counts as set up too: the pile is
    // left as it is and no cashier is activated.
    isSetUp = true;
    if (record) {
        // Set before the pile is restored, because RestorePile may call AddValueToPile, which
        // starts from this index and moves it on. A negative saved index becomes 0; one with no
        // item behind it is dealt with in AddValueToPile.
        lastStackIndexAfterStackCapacityReached =
            std::max(0, record->LastStackIndexAfterStackCapacityReached);
        if (!record->MoneyStackItemDatas.empty()) RestorePile(record->MoneyStackItemDatas);
        if (record->IsCashierAvailable) ActivateCashier();
    }
    CalculateBuildingValuesWithUpgrade();
}

void MuseumBuilding::RestorePile(const std::vector<CollectableItemData>& items) {
    CollectableStack* pile = moneyStack.Get();
    if (!pile) {
        Log::Error("Museum Building on '" + name() + "' has no money pile; its saved money is not restored");
        return;
    }
    // A pile saved fuller than it may be now (its capacity lowered since) keeps the rest as value.
    const std::size_t room = static_cast<std::size_t>(std::max(0, pile->RemainingCapacity()));
    // With room for 50 and 60 saved items, 50 are created and the values of the last 10 are spread
    // over them. The items have to be created first, since AddValueToPile needs a pile that
    // already holds some.
    const std::size_t stacked = std::min(room, items.size());
    CollectableItemsCreator().CreateItems(
        {items.begin(), items.begin() + static_cast<std::ptrdiff_t>(stacked)}, *pile);
    for (std::size_t i = stacked; i < items.size(); ++i) AddValueToPile(items[i].value);
}

// Payments still in the air are listed after the stacked items, so a save made in mid-flight keeps
// them. Their value comes from the flight record, because the item itself receives it only on
// landing.
std::vector<CollectableItemData> MuseumBuilding::GetMoneyStackItemDatas() const {
    std::vector<CollectableItemData> items;
    if (const CollectableStack* pile = moneyStack.Get()) items = pile->GetCollectableItemData();
    for (const MoneyFlight& flight : moneyInFlight) {
        if (!flight.item) continue;
        CollectableItemData data = flight.item->CollectableItemData();
        data.SetValue(flight.value);
        items.push_back(data);
    }
    return items;
}

// [SECTION] Values

void MuseumBuilding::CalculateBuildingValuesWithUpgrade() {
    Log::Info("Building Values Calculating => Museum Building");
    CalculateTicketPrice();
    CalculateViewDurationAndSpeed();
    CalculateQueueCapacities();
    ShowTicketPrice();
    Log::Info("Building Values Calculated => Museum Building");
}

void MuseumBuilding::CalculateTicketPrice() {
    const MuseumBuildingData& data = Tuning();
    const float upgraded = _upgradeTarget
                               ? Utility::GetUpgradedValue(
                                     UpgradeType::MuseumTicketPrice, static_cast<float>(data.baseTicketPrice),
                                     static_cast<float>(data.maxTicketPrice), *_upgradeTarget, true)
                               : static_cast<float>(data.baseTicketPrice);
    // The fraction of the upgraded price is cut off, then each collected treasure adds 1: 12.7
    // with 4 treasures gives 16.
    ticketPrice = static_cast<int>(upgraded) + CollectedTreasureCount();
}

void MuseumBuilding::CalculateViewDurationAndSpeed() {
    const MuseumBuildingData& data = Tuning();
    if (!_upgradeTarget) {
        customerExhibitionViewDuration = data.baseCustomerViewDuration;
        customerMovementSpeed = data.baseCustomerMoveSpeed;
        return;
    }
    // One upgrade type drives both values, the viewing time from its base towards a minimum and
    // the walking speed from its base towards a maximum. The viewing time is compared every frame
    // and so also applies to visitors already at a table; the speed is handed over at spawning, so
    // visitors already inside keep theirs.
    customerExhibitionViewDuration =
        Utility::GetUpgradedValue(UpgradeType::MuseumCustomerSpeed, data.baseCustomerViewDuration,
                                  data.minCustomerViewDuration, *_upgradeTarget, true);
    customerMovementSpeed =
        Utility::GetUpgradedValue(UpgradeType::MuseumCustomerSpeed, data.baseCustomerMoveSpeed,
                                  data.maxCustomerMoveSpeed, *_upgradeTarget, true);
}

void MuseumBuilding::CalculateQueueCapacities() {
    const MuseumBuildingData& data = Tuning();
    if (!_upgradeTarget) {
        entranceQueueCapacity = data.baseEntranceQueueCapacity;
        exitQueueCapacity = data.baseExitQueueCapacity;
        return;
    }
    // Capacities are whole places, so a fraction is dropped: 5.8 gives 5.
    entranceQueueCapacity = static_cast<int>(Utility::GetUpgradedValue(
        UpgradeType::MuseumQueueCap, static_cast<float>(data.baseEntranceQueueCapacity),
        static_cast<float>(data.maxEntranceQueueCapacity), *_upgradeTarget, true));
    exitQueueCapacity = static_cast<int>(
        Utility::GetUpgradedValue(UpgradeType::MuseumQueueCap, static_cast<float>(data.baseExitQueueCapacity),
                                  static_cast<float>(data.maxExitQueueCapacity), *_upgradeTarget, true));
}

void MuseumBuilding::ShowTicketPrice() {
    if (MuseumSignboardController* signboard = museumSignboardController.Get())
        signboard->UpdateTicketPrice(ticketPrice, false);
}

// Recalculates just the values that depend on the applied upgrade. The event is shared, so types
// that do not concern the museum end in the default case.
void MuseumBuilding::OnUpgradeApplied(const Upgrade& upgrade) {
    switch (upgrade.upgradeType) {
        case UpgradeType::MuseumCustomerSpeed:
            CalculateViewDurationAndSpeed();
            break;
        case UpgradeType::MuseumQueueCap:
            CalculateQueueCapacities();
            break;
        case UpgradeType::MuseumTicketPrice:
            if (MuseumSignboardController* signboard = museumSignboardController.Get())
                signboard->PlaySignboardParticle();
            CalculateTicketPrice();
            ShowTicketPrice();
            break;
        default:
            break;
    }
}

void MuseumBuilding::OnTreasureSentToMuseum(::TreasureID, bool isPlayerSentFirstTreasure) {
    // Payments started from now on use the new price, even when the signboard shows it later.
    CalculateTicketPrice();
    // The player's first own treasure shows the new price at the end of its presentation.
    if (!isPlayerSentFirstTreasure) ShowTicketPrice();
}

// [SECTION] Tutorial, cashier, desk zone

void MuseumBuilding::CompleteBuildingTutorial() {
    // Read before the base call, so that the check below sees the state from before the
    // completion.
    const bool running = IsBuildingTutorialActive();
    Building::CompleteBuildingTutorial();
    if (!running || initialTreasureID == ::TreasureID::None) return;
    // Stored before the event goes out: the ticket price is recalculated from the number of
    // collected treasures, and a listener running at once would otherwise count one too few.
    if (SaveManager* save = SaveManager::Instance.Get())
        save->AddTreasureIDToCollectedTreasures(initialTreasureID);
    EventManager::Get<TreasureSentToMuseum>().Execute(initialTreasureID, false);
}

// From here on ServeCashDesk needs no player. The desk zone and its marker are switched off
// because the cashier takes over their purpose.
void MuseumBuilding::ActivateCashier() {
    isCashierAvailable = true;
    if (::Cashier* hired = cashier.Get()) hired->gameObject().SetActive(true);
    if (GameObject* marker = playerInteractionAreaUICashDesk.Get()) marker->SetActive(false);
    if (PlayerInteractionArea* desk = playerInteractionAreaCashDesk.Get())
        desk->gameObject().SetActive(false);
}

void MuseumBuilding::OnPlayerEnteredCashDesk(PlayerCharacter&) {
    if (GameEventManager* analytics = GameEventManager::Instance.Get()) {
        analytics->SendFirstTimeEvent(FirstTimeEventID::EnteredCashDeskArea);
        analytics->EnteredCashDeskArea(LevelCounter());
    }
}

// A zone that is switched off counts as empty, whatever player it would still report.
PlayerCharacter* MuseumBuilding::PlayerAt(const PlayerInteractionArea* area) const {
    if (!area || !area->gameObject().activeInHierarchy()) return nullptr;
    return area->PlayerCharacter();
}

// The position matters only when showing; a hidden marker stays where it was.
void MuseumBuilding::ShowMarker(GameObject* marker, bool shown, Vector3 position) {
    if (!marker) return;
    if (shown) marker->transform().SetPosition(position);
    marker->SetActive(shown);
}

// [SECTION] Every frame

void MuseumBuilding::Update() {
    if (!isSetUp) return;
    // Comes first so that destroyed visitors take up no queue place or table in the counts that
    // follow.
    Prune();
    CollectMoney();
    SpawnCustomer();
    MoveEntranceQueue();
    UpdateExhibitionViewers();
    ServeCashDesk();
}

void MuseumBuilding::Prune() {
    const auto dead = [](const Ref<Customer>& customer) { return !customer; };
    std::erase_if(entranceQueue, dead);
    std::erase_if(exhibitionViewers, dead);
    std::erase_if(cashDeskQueue, dead);
    // A payment whose item was taken back to its pool on the way holds its slot no longer.
    std::erase_if(moneyInFlight, [](const MoneyFlight& flight) {
        return !flight.item || !flight.item->gameObject().activeInHierarchy();
    });
}

void MuseumBuilding::CollectMoney() {
    PlayerCharacter* player = PlayerAt(playerInteractionAreaMoneyCollection.Get());
    CollectableStack* pile = moneyStack.Get();
    if (!player || !pile || pile->ItemCount() == 0) {
        // Leaving the zone or emptying the pile ends the speed-up: the next collection starts
        // again from a hold time of zero.
        moneyCollectionTimer = 0.0f;
        moneyCollectionHoldTimer = 0.0f;
        return;
    }
    // Two timers run side by side. The first paces the handfuls and restarts with each one; the
    // second keeps growing while the player stays and money is left, and GetNByTime turns it into
    // the size of the handful.
    moneyCollectionTimer += Time::deltaTime();
    moneyCollectionHoldTimer += Time::deltaTime();
    if (moneyCollectionTimer < moneyCollectionFrequency) return;
    moneyCollectionTimer = 0.0f;
    const auto taken = pile->GetLastNItems(GetNByTime(moneyCollectionHoldTimer), true);
    if (!taken) return;
    DigForTreasureLevel* level = LevelManager::Instance ? LevelManager::Instance->CurrentLevel() : nullptr;
    for (CollectableItem* item : *taken) {
        if (!item) continue;
        item->Collect(player->gameObject());
        if (level) level->IncreaseCollectedMoneyAmount(1);
    }
}

void MuseumBuilding::SpawnCustomer() {
    const int tables = exhibition ? exhibition->ExhibitionTableCount() : 0;
    // The spawn timer stands still while the queue is full or there is no table. The spawn that
    // fills the queue leaves it at 0, so a place that opens up waits a full customerSpawnFrequency
    // for its visitor.
    if (static_cast<int>(entranceQueue.size()) >= entranceQueueCapacity || tables == 0) return;
    customerSpawnTimer += Time::deltaTime();
    if (customerSpawnTimer < customerSpawnFrequency) return;
    customerSpawnTimer = 0.0f;
    const Transform* spawn = customerSpawnPoint.Get();
    const Transform* queueStart = entranceQueueStartingPoint.Get();
    // The timer has already been reset, so a museum lacking one of these tries again after each
    // interval, but the warning is logged once.
    if (customerTemplates.empty() || !spawn || !queueStart) {
        if (!warnedNoVisitors)
            Log::Warning("Museum Building on '" + name() +
                         "' has no visitor templates, spawn point or entrance queue; nobody comes");
        warnedNoVisitors = true;
        return;
    }
    const Template& chosen = customerTemplates[static_cast<std::size_t>(
        Random::Range(0, static_cast<int>(customerTemplates.size())))];
    Transform* holder = customerHolder.Get();
    GameObject& object = holder ? Instantiate(chosen, spawn->position(), spawn->rotation(), *holder)
                                : Instantiate(chosen, spawn->position(), spawn->rotation());
    Customer* customer = object.GetComponent<Customer>();
    if (!customer) {
        Log::Warning("Museum Building: visitor template '" + object.name + "' has no Customer");
        Destroy(object);
        return;
    }
    customer->InitializeCustomer(customerMovementSpeed);
    // Taken before the visitor is added, so it equals the visitor's index in the list: the third
    // to come gets place 2.
    const int place = static_cast<int>(entranceQueue.size());
    const Vector3 target = QueuePlace(*queueStart, place);
    customer->MoveToPosition(target);
    entranceQueue.emplace_back(*customer);
    if (static_cast<int>(entranceQueue.size()) >= entranceQueueCapacity)
        ShowMarker(maxQueueCapIndicatorForEntrance.Get(), true, target + Math::up * fullQueueMarkerHeight);
}

void MuseumBuilding::MoveEntranceQueue() {
    if (entranceQueue.empty() || !exhibition) return;
    Customer* front = entranceQueue.front().Get();
    // The front visitor has to reach its place before it is sent on to a table.
    if (!front || front->IsMoving()) return;
    if (static_cast<int>(exhibitionViewers.size()) >= exhibition->ExhibitionTableCount()) return;
    ExhibitionTable* table = exhibition->GetFirstNonViewerExhibitionTable();
    Transform* viewPoint = table ? table->ViewPoint() : nullptr;
    if (!table) return;
    // Erased before CloseUpQueue runs, so that those behind have already moved up one index. The
    // pointer in front stays usable, since the list holds references and not the visitors
    // themselves.
    entranceQueue.erase(entranceQueue.begin());
    ShowMarker(maxQueueCapIndicatorForEntrance.Get(), false);
    exhibitionViewers.emplace_back(*front);
    // Table and visitor point at each other. Both links are set together here and cleared together
    // in UpdateExhibitionViewers; a table that kept its viewer would not be offered to the next
    // visitor.
    table->SetViewer(front);
    front->SetExhibitionTable(table);
    // The callback runs on arrival, frames later. A Ref turns empty if the visitor is destroyed by
    // then, where a plain pointer would dangle.
    const Ref<Customer> viewer(front);
    // Without a view point the visitor walks to the table's own position and takes up no
    // particular facing.
    front->MoveToPosition(viewPoint ? viewPoint->position() : table->transform().position(), viewPoint,
                          [viewer] {
                              if (viewer) viewer->SetLookTreasures(true);
                          });
    CloseUpQueue(entranceQueue, entranceQueueStartingPoint.Get());
}

void MuseumBuilding::UpdateExhibitionViewers() {
    const Transform* deskStart = cashDeskQueueStartingPoint.Get();
    // Runs backwards because entries are erased on the way, which leaves the lower indices valid.
    // If two visitors are done and the desk has one place left, the one later in the list gets it.
    for (int i = static_cast<int>(exhibitionViewers.size()) - 1; i >= 0; --i) {
        Customer* viewer = exhibitionViewers[static_cast<std::size_t>(i)].Get();
        if (!viewer || viewer->IsMoving()) continue;
        // The time starts once the visitor stands still, so neither the walk nor the turn to the
        // table counts.
        viewer->TickViewTimer();
        if (viewer->ViewTimer() < customerExhibitionViewDuration) continue;
        // A visitor done looking waits at the table while the desk queue is full.
        if (static_cast<int>(cashDeskQueue.size()) >= exitQueueCapacity || !deskStart) continue;
        viewer->SetLookTreasures(false);
        const int place = static_cast<int>(cashDeskQueue.size());
        cashDeskQueue.emplace_back(*viewer);
        const Vector3 target = QueuePlace(*deskStart, place);
        // The size already includes this visitor: with a capacity of 4 the fourth one raises the
        // event and puts the marker over its own place.
        if (static_cast<int>(cashDeskQueue.size()) >= exitQueueCapacity) {
            EventManager::Get<MuseumCashDeskQueueCapacityReached>().Execute();
            ShowMarker(maxQueueCapIndicatorForExit.Get(), true, target + Math::up * fullQueueMarkerHeight);
        }
        viewer->MoveToPosition(target);
        exhibitionViewers.erase(exhibitionViewers.begin() + i);
        // The table is reached through the visitor, so it has to be released before the visitor's
        // own link is cleared. It is free again as soon as the visitor sets off.
        if (ExhibitionTable* table = viewer->ExhibitionTable()) table->SetViewer(nullptr);
        viewer->SetExhibitionTable(nullptr);
    }
}

// A visitor's place is its index in the list, so call this after the leaving one has been erased.
void MuseumBuilding::CloseUpQueue(std::vector<Ref<Customer>>& queue, const Transform* start) {
    if (!start) return;
    for (std::size_t i = 0; i < queue.size(); ++i)
        if (Customer* customer = queue[i].Get())
            customer->MoveToPosition(QueuePlace(*start, static_cast<int>(i)));
}

// [SECTION] Cash desk

void MuseumBuilding::ServeCashDesk() {
    // A transaction cut off by a deactivation never finishes by itself.
    if (transactionRunning && !transactionRoutine.IsRunning()) transactionRunning = false;
    Customer* front = cashDeskQueue.empty() ? nullptr : cashDeskQueue.front().Get();
    // Checked only when a transaction starts; a player who leaves the zone during it does not
    // interrupt the payment.
    const bool served = isCashierAvailable || PlayerAt(playerInteractionAreaCashDesk.Get());
    if (front && !front->IsMoving() && !transactionRunning && served) {
        if (::Cashier* hired = cashier.Get(); hired && isCashierAvailable) hired->SetIsBusy(true);
        transactionRunning = true;
        transactionRoutine = StartRoutine(Transaction(Ref<Customer>(front)));
        return;
    }
    // The cashier goes idle when the desk queue is empty, not in the pause between two visitors.
    if (isCashierAvailable && cashDeskQueue.empty() && !transactionRunning)
        if (::Cashier* hired = cashier.Get()) hired->SetIsBusy(false);
}

// Takes its visitor by value as a Ref, because the coroutine outlives the call and the visitor may
// be destroyed during any wait. It is therefore checked again after each one.
Routine MuseumBuilding::Transaction(Ref<Customer> customer) {
    transactionRunning = true;
    if (customer) customer->GiveMoney();
    co_await WaitForSeconds(transactionStartDelay);
    std::vector<int> payments;
    // With a threshold of 20, a price of 12 becomes twelve payments of 1, while 20 or more is
    // split by CalculateMoney. The list is fixed here, so a price change during the payment
    // affects the next visitor, not this one. A negative price gives no payments.
    if (ticketPrice < Tuning().ticketPriceThresholdForMoneyCalculator)
        payments.assign(static_cast<std::size_t>(std::max(0, ticketPrice)), 1);
    else
        payments = Utility::CalculateMoney(ticketPrice);
    for (int value : payments) {
        if (!customer) break;
        PayMoney(*customer, value);
        co_await WaitForSeconds(customerMoneyGiveDuration);
    }
    if (customer) {
        if (const Transform* exit = customerDespawnPoint.Get()) customer->MoveToPosition(exit->position());
        // The visitor stays at the head of the queue while it pays, so its place is not given
        // away; it is removed by identity and not by position.
        std::erase_if(cashDeskQueue, [&](const Ref<Customer>& c) { return c == customer; });
    }
    // Also reached when the visitor vanished during the payment, since those behind it still have
    // to move up.
    ShowMarker(maxQueueCapIndicatorForExit.Get(), false);
    CloseUpQueue(cashDeskQueue, cashDeskQueueStartingPoint.Get());
    transactionRunning = false;
}

void MuseumBuilding::PayMoney(Customer& customer, int value) {
    CollectableStack* pile = moneyStack.Get();
    PoolManager* pools = PoolManager::Instance.Get();
    if (!pile || !pools) {
        Log::Warning("Museum Building on '" + name() + "': no money pile or pools; a ticket is not paid");
        return;
    }
    const Transform& pocket = customer.PocketPoint();
    GameObject* object = pools->Spawn(Pools::Types::Money, pocket.position(), pocket.rotation());
    CollectableItem* item = object ? object->GetComponent<CollectableItem>() : nullptr;
    if (!item) {
        // An object without the expected component goes back to the pool it came from.
        if (object) pools->Despawn(Pools::Types::Money, *object);
        return;
    }
    item->SetActiveState(false, 0.0f);  // on its way to the pile nobody picks it up
    // Payments in the air count as stacked, so that two of them do not aim at the same slot: with
    // 10 items on the pile and 2 flying, the next one heads for index 12.
    const int held = pile->ItemCount() + static_cast<int>(moneyInFlight.size());
    if (held >= pile->StackCapacity()) {
        // On a full pile the value is added at once, so this payment gets no entry in
        // moneyInFlight; with one, a save would count it twice. The call returns null when the
        // pile has no item to take the value.
        if (CollectableItem* target = AddValueToPile(value)) {
            // Only a token flies: the value is on the pile item already.
            const Ref<CollectableItem> token(*item);
            Tweens::Move(item->transform(), target->transform().position(), customerMoneyGiveDuration)
                .SetEase(Ease::Linear)
                .OnComplete([token] {
                    if (token) token->ResetAndDespawn();
                });
            return;
        }
        // A pile without room and without items cannot hold a value: it grows by the one it needs.
        Log::Warning("Museum Building on '" + name() +
                     "': the money pile holds nothing and has no room; "
                     "it grows to take the payment");
        // Flying payments are included: an empty pile with a capacity of 3 and three payments on
        // their way grows to 4.
        pile->SetStackCapacity(held + 1);
    }
    // Parented before the tween starts, because the slot is a position local to the pile.
    item->transform().SetParent(pile->transform(), true);
    const Vector3 slot = pile->GetItemPosition(held);
    moneyInFlight.push_back({Ref<CollectableItem>(*item), value});
    const Ref<MuseumBuilding> self(this);
    const Ref<CollectableItem> flying(*item);
    Tweens::LocalMove(item->transform(), slot, customerMoneyGiveDuration)
        .SetEase(Ease::Linear)
        .OnComplete([self, flying, value] {
            // If the museum is gone on arrival, nobody is left to stack the item, so it returns to
            // its pool by itself.
            if (self) {
                self->LandPayment(flying, value);
            } else if (flying) {
                flying->ResetAndDespawn();
            }
        });
}

void MuseumBuilding::LandPayment(Ref<CollectableItem> flying, int value) {
    // Leaves the flight list before it joins the pile; otherwise it would be counted both as
    // flying and as stacked.
    std::erase_if(moneyInFlight, [&](const MoneyFlight& flight) { return flight.item == flying; });
    CollectableItem* item = flying.Get();
    CollectableStack* pile = moneyStack.Get();
    if (!item) return;
    if (!pile || !pile->HasCapacity()) {
        // The pile filled up while it flew: its value goes onto the pile's items instead.
        if (pile && !AddValueToPile(value))
            Log::Warning("Museum Building on '" + name() + "': a payment of " + std::to_string(value) +
                         " found no pile item to take it");
        item->ResetAndDespawn();
        return;
    }
    Transform& landed = item->transform();
    landed.SetLocalRotation(Math::identity);
    // The slot is asked for again, since the pile may have changed during the flight. An item sent
    // to index 12 lands at index 7 if only 7 items are left by then.
    landed.SetLocalPosition(pile->GetNextItemPosition());
    // The value is set before the model is updated, because the model is chosen by it.
    item->CollectableItemData().SetValue(value);
    UpdateMoneyModel(*item);
    pile->AddItem(*item);
}

// Spreads payments over the items in turn. On a full pile of three items worth 1 each, four
// payments of 5 leave 11, 6 and 6. Returns the item that took the value, at which PayMoney aims
// its token, or null if there was none.
CollectableItem* MuseumBuilding::AddValueToPile(int value) {
    CollectableStack* pile = moneyStack.Get();
    if (!pile || pile->ItemCount() == 0) return nullptr;
    int index = lastStackIndexAfterStackCapacityReached;
    CollectableItem* target = pile->GetItemByIndex(index);
    if (!target) {
        // The player may have taken items since the index was stored. With index 30 and 8 items
        // left, the value goes to the first item and the round continues from index 1.
        index = 0;
        target = pile->GetItemByIndex(0);
        if (!target) return nullptr;
    }
    AddSaturating(*target, value);
    UpdateMoneyModel(*target);
    // Round the pile: past its last place the next payment goes to the first item again.
    lastStackIndexAfterStackCapacityReached = index + 1 < pile->StackCapacity() ? index + 1 : 0;
    return target;
}
