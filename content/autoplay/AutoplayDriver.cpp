#include "content/autoplay/AutoplayDriver.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "content/autoplay/MuseumTargets.h"
#include "content/autoplay/PlayStatistics.h"
#include "content/autoplay/ShredderTargets.h"
#include "content/autoplay/TownTargets.h"
#include "content/autoplay/UnlockTargets.h"
#include "content/autoplay/UpgradeTargets.h"
#include "content/autoplay/WorkerTargets.h"
#include "content/levels/DigSiteLevels.h"
#include "content/town/TownTemplates.h"
#include "game/flow/DigForTreasureLevel.h"
#include "game/flow/LevelManager.h"
#include "game/flow/LevelTransitionPoint.h"
#include "game/flow/RewardedMoneyPile.h"
#include "game/gameplay/dynamite/DynamiteMechanism.h"
#include "game/gameplay/powerups/PowerUpPanelActivator.h"
#include "game/flow/gates/GateLockController.h"
#include "game/framework/save/SaveManager.h"
#include "game/gameplay/camera/CameraController.h"
#include "game/gameplay/collectables/Treasure.h"
#include "game/gameplay/ground/DigArea.h"
#include "game/gameplay/ground/DiggableGround.h"
#include "game/gameplay/input/AInputManager.h"
#include "game/gameplay/input/ContinuousDynamicJoystickInputManager.h"
#include "game/gameplay/player/PlayerDigController.h"
#include "game/gameplay/stack/CollectableStack.h"
#include "game/town/buildings/BuildingUnlockController.h"
#include "game/town/buildings/BuildingUpgradeAreaController.h"
#include "game/ui/offers/LevelChangeApprovalPanel.h"
#include "game/ui/panels/IndependentRewardedButtonHolder.h"
#include "game/ui/widgets/RewardedButton.h"
#include "game/ui/offers/RewardedMoneyPilePanel.h"
#include "game/ui/panels/BuildingPanel.h"
#include "game/ui/panels/UIManager.h"
#include "game/ui/panels/UpgradeHolder.h"
#include "game/ui/panels/UpgradeHoldersContainer.h"
#include "game/ui/panels/UpgradeTutorialHolder.h"
#include "game/ui/shop/SkinsShopPanel.h"
#include "game/ui/tutorials/TutorialManager.h"
#include "game/ui/widgets/ButtonWithText.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/input/InputSystem.h"
#include "platform/physics/Physics.h"
#include "platform/ui/Button.h"
#include "platform/ui/Screen.h"

namespace {

constexpr int finger = 0;
constexpr int diggableGroundMask = 1 << 6;

Vector3 Flat(Vector3 v) {
    return Vector3(v.x, 0.0f, v.z);
}

float FlatDistance(Vector3 a, Vector3 b) {
    return glm::length(Flat(a - b));
}

// Without a stack (a character that carries nothing) the round is digging alone.
bool Holds(const CollectableStack* stack, CollectableItemType type) {
    return stack && stack->GetItemAmountByType(type) > 0;
}

bool IsFull(const CollectableStack* stack) {
    return stack && !stack->HasCapacity();
}

int CountOf(const CollectableStack* stack) {
    return stack ? stack->ItemCount() : 0;
}

// The level's floor is narrower than the town's: a way between the two that would cross the town's far
// edge beside the level's floor leads through the floor's near end first, so that walking to the museum on
// the town's east side or back never runs into the void.
Vector3 RouteOntoLevelFloor(Vector3 from, Vector3 to) {
    const DigForTreasureLevel* level =
        LevelManager::Instance ? LevelManager::Instance->CurrentLevel() : nullptr;
    if (!level) return to;
    const Vector3 origin = level->transform().position();
    const float edgeZ = TownTemplates::floorFarZ;
    if ((from.z < edgeZ) == (to.z < edgeZ) || std::abs(to.z - from.z) < 1e-3f) return to;
    const float crossX = from.x + (to.x - from.x) * (edgeZ - from.z) / (to.z - from.z);
    const float halfWidth = DigSiteLevels::floorHalfWidth - 2.0f;  // clear of the floor's corners
    if (std::abs(crossX - origin.x) <= halfWidth) return to;
    const float side = from.z < edgeZ ? -1.5f : 1.5f;  // towards this side of the edge
    // At the edge within the floor's width already: straight across it.
    if (std::abs(from.x - origin.x) <= halfWidth + 0.5f && std::abs(from.z - edgeZ) < 2.0f)
        return Vector3(from.x, from.y, edgeZ - side);
    const float x = origin.x + std::clamp(crossX - origin.x, -halfWidth, halfWidth);
    return Vector3(x, from.y, edgeZ + side);
}

}  // namespace

AutoplayDriver::AutoplayDriver() = default;

const char* AutoplayDriver::TaskName(Task task) {
    switch (task) {
        case Task::Wait:
            return "wait";
        case Task::Dig:
            return "dig";
        case Task::DropDirt:
            return "drop dirt";
        case Task::TakeIngots:
            return "take ingots";
        case Task::Sell:
            return "sell";
        case Task::CollectMoney:
            return "collect money";
        case Task::Leave:
            return "leave";
        case Task::SendTreasure:
            return "send treasure";
        case Task::ServeMuseumDesk:
            return "serve museum desk";
        case Task::CollectMuseumMoney:
            return "collect museum money";
        case Task::DropJunk:
            return "drop junk";
        case Task::CollectThrownMoney:
            return "collect thrown money";
        case Task::OpenGate:
            return "open gate";
        case Task::UnlockBuilding:
            return "unlock building";
        case Task::VisitMoneyPile:
            return "visit money pile";
        case Task::VisitDynamite:
            return "visit dynamite";
        case Task::BuyUpgrade:
            return "buy upgrade";
        case Task::HireWorker:
            return "hire worker";
    }
    return "?";
}

void AutoplayDriver::FeedFrame(InputSystem& input) {
    const float deltaTime = Time::deltaTime();
    if (!player) {
        if (GameObject* found = PlayStatistics::FindPlayer()) player = *found;
        if (!player) return;
    }
    const CollectableStack* stack = player->GetComponentInChildren<CollectableStack>();
    const AInputManager* inputManager = player->GetComponent<AInputManager>();

    // A level change about to be approved: proceed, as a player who came here to leave would.
    if (UIManager* ui = UIManager::Instance.Get()) {
        LevelChangeApprovalPanel* approval = ui->levelChangeApprovalPanel.Get();
        if (approval && approval->gameObject().activeInHierarchy() && approval->proceedButton) {
            Lift(input);
            approval->proceedButton->Click();
            return;
        }
        // Walked into the skin shop: this player keeps its skin and goes back to work.
        SkinsShopPanel* shop = ui->skinShopPanel.Get();
        if (shop && shop->gameObject().activeInHierarchy() && shop->closeButton) {
            Lift(input);
            shop->closeButton->Click();
            return;
        }
    }
    // An offer over play: taken when free or when an advertisement is ready, else no thanks.
    if (offerAnswers.Answer()) {
        Lift(input);
        return;
    }
    if (WaitOutTutorial(input)) return;
    if (HandleBuildingPanel(input)) return;
    // The game holds the character (level change, pop-up, reveal): keep the finger off until it lets go.
    if (!inputManager || !inputManager->CanGetInput()) {
        Lift(input);
        return;
    }

    RefreshLevel();
    taskSeconds += deltaTime;
    if (currentTask == Task::Wait || IsTaskDone(stack)) ChooseTask(stack);

    if (currentTask == Task::SendTreasure && UpdateSendingTreasure()) {
        Lift(input);
        return;
    }
    if (currentTask == Task::Dig) {
        UpdateDigging(stack, deltaTime);
        if (currentTask != Task::Dig) return;  // the spot ran out; a new task starts next frame
    }
    const std::optional<Vector3> target = TargetOf(currentTask);
    if (!target) {
        Lift(input);
        if (currentTask != Task::Wait) StartTask(Task::Wait);
        return;
    }
    if (WalkThroughGate(input, *target, deltaTime)) {
        lastItemCount = CountOf(stack);
        return;
    }
    const float tolerance = currentTask == Task::Dig            ? arriveDistance
                            : currentTask == Task::SendTreasure ? treasureReach
                                                                : areaArriveDistance;
    if (WalkTo(input, *target, tolerance, deltaTime)) {
        arrived = true;
        standSeconds += deltaTime;
        unchangedSeconds += deltaTime;
    }
    lastItemCount = CountOf(stack);
}

bool AutoplayDriver::WaitOutTutorial(InputSystem& input) {
    const TutorialManager* tutorials = TutorialManager::Instance.Get();
    if (!tutorials || !tutorials->IsAnyTutorialActive()) {
        tutorialSeconds = 0.0f;
        return false;
    }
    if (fingerDown) {
        Lift(input);
        return true;
    }
    tutorialSeconds += Time::unscaledDeltaTime();
    if (tutorialSeconds >= tutorialTapSeconds) {
        // Down this frame, up the next: one tap.
        input.QueueFingerDown(finger, joystickCentre);
        fingerDown = true;
        framesSincePress = 0;
        tutorialSeconds = 0.0f;
    }
    return true;
}

void AutoplayDriver::RefreshLevel() {
    DigForTreasureLevel* current = LevelManager::Instance ? LevelManager::Instance->CurrentLevel() : nullptr;
    if (level.Get() == current) return;
    level = current;
    spots.clear();
    targetTreasure = nullptr;
    passedOverTreasures.clear();
    spotIndex = -1;
    levelDugOut = false;
    StartTask(Task::Wait);
    if (!current) return;
    for (const Ref<DigArea>& area : current->DigAreas()) {
        if (!area) continue;
        DiggableGround* ground = area->gameObject().GetComponent<DiggableGround>();
        if (!ground) continue;
        const Vector3 half = ground->groundDimensions;
        const int perSideX = std::max(1, static_cast<int>(std::floor(2.0f * half.x / spotSpacing)));
        const int perSideZ = std::max(1, static_cast<int>(std::floor(2.0f * half.z / spotSpacing)));
        for (int iz = 0; iz < perSideZ; ++iz) {
            for (int ix = 0; ix < perSideX; ++ix) {
                const float x = -half.x + (static_cast<float>(ix) + 0.5f) * (2.0f * half.x / perSideX);
                const float z = -half.z + (static_cast<float>(iz) + 0.5f) * (2.0f * half.z / perSideZ);
                Spot spot;
                spot.ground = *ground;
                spot.position = ground->transform().TransformPoint(Vector3(x, 0.0f, z));
                spots.push_back(spot);
            }
        }
    }
}

bool AutoplayDriver::CanStillDig(const Spot& spot) const {
    DiggableGround* ground = spot.ground.Get();
    if (!ground || !ground->gameObject().activeInHierarchy()) return false;
    const PlayerDigController* digger = player ? player->GetComponent<PlayerDigController>() : nullptr;
    // A ground as hard as the shovel or harder never gives way.
    if (digger && digger->digPower > 0 && ground->GroundHardness() >= digger->digPower) return false;
    RaycastHit hit;
    if (!Physics::Raycast(spot.position + Vector3(0.0f, 5.0f, 0.0f), Math::down, hit, 20.0f,
                          diggableGroundMask))
        return false;
    return ground->AvailableForDig(hit.point);
}

AutoplayDriver::Spot* AutoplayDriver::NearestSpot(Vector3 from) {
    // Candidates by distance; the digging test (a ray) runs only on the ones actually considered.
    std::vector<int> order;
    for (int i = 0; i < static_cast<int>(spots.size()); ++i)
        if (!spots[static_cast<std::size_t>(i)].done) order.push_back(i);
    std::sort(order.begin(), order.end(), [&](int a, int b) {
        return FlatDistance(spots[static_cast<std::size_t>(a)].position, from) <
               FlatDistance(spots[static_cast<std::size_t>(b)].position, from);
    });
    // A gate opened for its ground: that ground first.
    if (UnlockTargets::Lock() && !UnlockTargets::IsGateLocked())
        std::stable_partition(order.begin(), order.end(), [&](int i) {
            return UnlockTargets::IsBehindGate(spots[static_cast<std::size_t>(i)].position);
        });
    for (int i : order) {
        Spot& spot = spots[static_cast<std::size_t>(i)];
        // Behind a locked gate: not reachable yet, but not dug either.
        if (UnlockTargets::IsGateLocked() && UnlockTargets::IsBehindGate(spot.position)) continue;
        if (CanStillDig(spot)) {
            spotIndex = i;
            return &spot;
        }
        spot.done = true;
    }
    spotIndex = -1;
    return nullptr;
}

void AutoplayDriver::StartTask(Task task) {
    currentTask = task;
    taskSeconds = 0.0f;
    standSeconds = 0.0f;
    noProgressSeconds = 0.0f;
    idleDigSeconds = 0.0f;
    sinkSeconds = 0.0f;
    unchangedSeconds = 0.0f;
    lowestFeet = std::numeric_limits<float>::max();
    detourSeconds = 0.0f;
    lastWaypoint.reset();
    if (const SaveManager* save = SaveManager::Instance.Get()) lastMoney = save->GetCurrentCurrencyAmount();
    bestDistance = std::numeric_limits<float>::max();
    arrived = false;
}

void AutoplayDriver::ChooseTask(const CollectableStack* stack) {
    const bool full = IsFull(stack);
    const bool hasDirt = Holds(stack, CollectableItemType::Dirt);
    const bool hasIngots = Holds(stack, CollectableItemType::Ingot);
    const bool canSift = TownTargets::SiftingDropPoint().has_value();
    const bool canSell = TownTargets::SalePoint().has_value();
    const bool digSpot = NearestSpot(player->transform().position()) != nullptr;

    if (canSell && TownTargets::MoneyPileCount() > 0) return StartTask(Task::CollectMoney);
    if (ChooseSideTask(stack, digSpot)) return;
    if (ChooseMuseumTask()) return;
    if (canSell && hasIngots && (full || TownTargets::IsTruckWaitingForSale())) return StartTask(Task::Sell);
    if (hasDirt && canSell && !canSift && TownTargets::SaleAccepts(CollectableItemType::Dirt) &&
        (full || !digSpot))
        return StartTask(Task::Sell);
    if (hasDirt && canSift && (full || !digSpot)) return StartTask(Task::DropDirt);
    // Ingots before digging on: the stack is empty of dirt here, and the output only holds so many.
    if (!hasDirt && !full && TownTargets::SiftingOutputPoint() && TownTargets::SiftingOutputCount() > 0)
        return StartTask(Task::TakeIngots);
    if (!full && digSpot) return StartTask(Task::Dig);

    levelDugOut = !digSpot && level;
    const bool workLeft = (hasDirt && canSift) || (hasIngots && canSell) ||
                          TownTargets::SiftingTankCount() > 0 || TownTargets::SiftingOutputCount() > 0;
    if (levelDugOut && !workLeft && TransitionPoint()) return StartTask(Task::Leave);
    if (currentTask != Task::Wait) StartTask(Task::Wait);
}

bool AutoplayDriver::IsTaskDone(const CollectableStack* stack) {
    const bool full = IsFull(stack);
    // Whatever the task, standing at its place this long without the stack changing means it will not
    // complete (a building that stopped taking, a rule not foreseen here): choose again.
    if (arrived && currentTask != Task::Dig && currentTask != Task::Leave) {
        if (CountOf(stack) != lastItemCount) unchangedSeconds = 0.0f;
        if (unchangedSeconds > giveUpSeconds) return true;
    }
    if (const std::optional<bool> sideDone = IsSideTaskDone(stack)) return *sideDone;
    switch (currentTask) {
        case Task::Wait:
            return true;
        case Task::Dig:
            return full || spotIndex < 0;
        case Task::DropDirt:
            if (!Holds(stack, CollectableItemType::Dirt)) return true;
            // Stuck at the tank (nothing taken for a while): try something else.
            if (arrived && CountOf(stack) == lastItemCount && standSeconds > dropTimeout) return true;
            if (arrived && CountOf(stack) != lastItemCount) standSeconds = 0.0f;
            return false;
        case Task::TakeIngots:
            if (full) return true;
            if (TownTargets::SiftingOutputCount() > 0) standSeconds = 0.0f;
            return arrived && standSeconds > ingotWaitSeconds;
        case Task::Sell:
            if (!Holds(stack, CollectableItemType::Ingot) &&
                !(Holds(stack, CollectableItemType::Dirt) &&
                  TownTargets::SaleAccepts(CollectableItemType::Dirt)))
                return true;
            // The truck left with a full load: the rest waits for its return, digging goes on meanwhile.
            return !TownTargets::IsTruckWaitingForSale() && !full;
        case Task::CollectMoney:
            return TownTargets::MoneyPileCount() == 0 && arrived && standSeconds > 0.5f;
        case Task::Leave:
            return false;  // the level change itself ends it
        case Task::SendTreasure:
            return !targetTreasure || targetTreasure->IsSent();
        case Task::ServeMuseumDesk:
            return !MuseumTargets::CashDeskPoint() ||
                   (MuseumTargets::CashDeskQueueCount() == 0 && !MuseumTargets::IsServingVisitor());
        case Task::CollectMuseumMoney:
            return !MuseumTargets::MoneyPilePoint() ||
                   (MuseumTargets::MoneyPileCount() == 0 && arrived && standSeconds > 0.5f);
        default:
            break;
    }
    return true;
}

std::optional<Vector3> AutoplayDriver::TargetOf(Task task) const {
    switch (task) {
        case Task::Wait:
            // Wait where the next thing will happen: at the sifting output when there is one.
            return TownTargets::SiftingOutputPoint() ? TownTargets::SiftingOutputPoint()
                                                     : TownTargets::SalePoint();
        case Task::Dig:
            if (spotIndex < 0) return std::nullopt;
            return spots[static_cast<std::size_t>(spotIndex)].position;
        case Task::DropDirt:
            return TownTargets::SiftingDropPoint();
        case Task::TakeIngots:
            return TownTargets::SiftingOutputPoint();
        case Task::Sell:
        case Task::CollectMoney:
            return TownTargets::SalePoint();
        case Task::Leave:
            return TransitionPoint();
        case Task::SendTreasure:
            if (!targetTreasure) return std::nullopt;
            return targetTreasure->transform().position();
        case Task::ServeMuseumDesk:
            return MuseumTargets::CashDeskPoint();
        case Task::CollectMuseumMoney:
            return MuseumTargets::MoneyPilePoint();
        default:
            return SideTargetOf(task);
    }
    return std::nullopt;
}

bool AutoplayDriver::ChooseMuseumTask() {
    Treasure* treasure = MuseumTargets::NearestSendableTreasure(level.Get(), player->transform().position());
    if (treasure && std::find(passedOverTreasures.begin(), passedOverTreasures.end(),
                              Ref<Treasure>(treasure)) == passedOverTreasures.end()) {
        targetTreasure = treasure;
        StartTask(Task::SendTreasure);
        return true;
    }
    // The museum lies out of the way: it is worth the walk once its desk queue is full, and its pile
    // once money has gathered on it or the player stands beside it anyway.
    if (MuseumTargets::CashDeskPoint() &&
        MuseumTargets::CashDeskQueueCount() >= std::max(1, MuseumTargets::CashDeskQueueCapacity())) {
        StartTask(Task::ServeMuseumDesk);
        return true;
    }
    const std::optional<Vector3> pile = MuseumTargets::MoneyPilePoint();
    const int onPile = MuseumTargets::MoneyPileCount();
    if (pile && (onPile >= museumPileToCollect ||
                 (onPile > 0 && FlatDistance(*pile, player->transform().position()) < museumNearby))) {
        StartTask(Task::CollectMuseumMoney);
        return true;
    }
    return false;
}

bool AutoplayDriver::UpdateSendingTreasure() {
    Treasure* treasure = targetTreasure.Get();
    if (!treasure || treasure->IsSent()) {
        StartTask(Task::Wait);
        return true;
    }
    if (MuseumTargets::IsPanelShown(*treasure)) {
        if (MuseumTargets::PressSendButton(*treasure) && treasure->IsSent()) ++treasuresSentCount;
        targetTreasure = nullptr;
        StartTask(Task::Wait);
        return true;
    }
    if (arrived && standSeconds > treasureWaitSeconds) {
        passedOverTreasures.emplace_back(*treasure);
        targetTreasure = nullptr;
        StartTask(Task::Wait);
        return true;
    }
    return false;
}

std::optional<Vector3> AutoplayDriver::TransitionPoint() const {
    const DigForTreasureLevel* current = level.Get();
    if (!current) return std::nullopt;
    const LevelTransitionPoint* point = current->gameObject().GetComponentInChildren<LevelTransitionPoint>();
    if (!point) return std::nullopt;
    // Through its trigger, not to its edge: aim a little beyond its centre.
    return point->transform().position() + Vector3(0.0f, 0.0f, 1.0f);
}

void AutoplayDriver::UpdateDigging(const CollectableStack* stack, float deltaTime) {
    if (spotIndex < 0) return;
    Spot& spot = spots[static_cast<std::size_t>(spotIndex)];
    if (!arrived) return;
    const PlayerDigController* digger = player->GetComponent<PlayerDigController>();
    DiggableGround* ground = spot.ground.Get();
    const bool digging = digger && ground && digger->HeldGround() == static_cast<IDiggableGround*>(ground) &&
                         ground->AvailableForDig(digger->GetDigPosition());
    idleDigSeconds = digging ? 0.0f : idleDigSeconds + deltaTime;
    if (CountOf(stack) != lastItemCount) idleDigSeconds = 0.0f;
    // Strikes that no longer move the ground (the feet stand a hair above a bottom that is already
    // reached) count as idle too: the character would sink with any dig that changes the ground.
    const float feet = player->transform().position().y;
    if (feet < lowestFeet - 0.01f) {
        lowestFeet = feet;
        sinkSeconds = 0.0f;
    } else {
        sinkSeconds += deltaTime;
    }
    // The spot reached the bottom (or never took a dig): on to the next one.
    if (idleDigSeconds > 0.75f || sinkSeconds > noSinkSeconds || !CanStillDig(spot)) {
        spot.done = true;
        ++spotsDone;
        if (NearestSpot(player->transform().position())) {
            const Task keep = currentTask;
            StartTask(keep);
        } else {
            StartTask(Task::Wait);
        }
    }
}

bool AutoplayDriver::WalkTo(InputSystem& input, Vector3 target, float tolerance, float deltaTime) {
    const Vector3 at = player->transform().position();
    const float distance = FlatDistance(target, at);
    if (distance <= tolerance) {
        Lift(input);
        return true;
    }
    if (arrived && distance <= tolerance * 2.0f) {
        // Standing in place already (sinking into a hole moves the feet a little): stay.
        Lift(input);
        return true;
    }
    arrived = false;
    standSeconds = 0.0f;

    if (distance < bestDistance - 0.1f) {
        bestDistance = distance;
        noProgressSeconds = 0.0f;
    } else {
        noProgressSeconds += deltaTime;
    }
    const float radius = JoystickRadius();
    if (detourSeconds > 0.0f) {
        detourSeconds -= deltaTime;
        Steer(input, detourOffset * radius);
        return false;
    }
    const Vector2 direction = ScreenDirectionFor(Flat(target - at) / distance);
    if (noProgressSeconds > stuckSeconds) {
        // Something stands in the way: go sideways for a moment, alternating sides.
        noProgressSeconds = 0.0f;
        bestDistance = std::numeric_limits<float>::max();
        const float side = (static_cast<int>(taskSeconds) % 2 == 0) ? 1.0f : -1.0f;
        detourOffset = glm::normalize(Vector2(-direction.y, direction.x) * side - direction * 0.3f);
        detourSeconds = 0.8f;
        Steer(input, detourOffset * radius);
        return false;
    }
    // Full stick until close, then ease off so the character stops on the spot.
    const float strength = std::clamp(distance / 1.5f, 0.35f, 1.0f);
    Steer(input, direction * (radius * strength));
    return false;
}

void AutoplayDriver::Steer(InputSystem& input, Vector2 screenOffset) {
    if (!fingerDown) {
        input.QueueFingerDown(finger, joystickCentre);
        fingerDown = true;
        framesSincePress = 0;
        return;  // the joystick takes its centre this frame; the direction follows next frame
    }
    // The game may drop a drag under way (a reset when it held the character); a real finger would be
    // lifted and put down again.
    const AInputManager* manager = player ? player->GetComponent<AInputManager>() : nullptr;
    if (++framesSincePress > 2 && manager && !manager->IsGettingInput()) {
        Lift(input);
        return;
    }
    input.QueueFingerMove(finger, joystickCentre + screenOffset);
}

void AutoplayDriver::Lift(InputSystem& input) {
    if (!fingerDown) return;
    input.QueueFingerUp(finger);
    fingerDown = false;
}

Vector2 AutoplayDriver::ScreenDirectionFor(Vector3 worldDirection) const {
    // The input is read in the camera's frame: find the stick direction whose ground projection points
    // along worldDirection.
    const Quaternion view =
        CameraController::Instance ? CameraController::Instance->transform().rotation() : Math::identity;
    const Vector3 right = Flat(view * Math::right);
    const Vector3 forward = Flat(view * Math::forward);
    const float det = right.x * forward.z - right.z * forward.x;
    Vector2 stick(worldDirection.x, worldDirection.z);
    if (std::abs(det) > 1e-5f) {
        stick = Vector2((worldDirection.x * forward.z - worldDirection.z * forward.x) / det,
                        (right.x * worldDirection.z - right.z * worldDirection.x) / det);
    }
    const float length = glm::length(stick);
    return length > 1e-6f ? stick / length : Vector2(0.0f, 1.0f);
}

float AutoplayDriver::JoystickRadius() const {
    const auto* joystick = player ? player->GetComponent<ContinuousDynamicJoystickInputManager>() : nullptr;
    // Past the rim the joystick's centre is dragged along, which is harmless: the direction stays.
    const float radius = joystick ? joystick->joystickMaxDistance : 100.0f * Screen::height() / 1080.0f;
    return std::max(radius, 1.0f);
}

bool AutoplayDriver::ChooseSideTask(const CollectableStack* stack, bool digSpot) {
    if (UnlockTargets::CanPayGate()) {
        StartTask(Task::OpenGate);
        return true;
    }
    if (BuildingUnlockController* spot = UnlockTargets::AffordableSpot()) {
        unlockingSpot = spot->gameObject();
        StartTask(Task::UnlockBuilding);
        return true;
    }
    // Money is stacked like the rest: with a full stack the magnet passes it over.
    if (ShredderTargets::MoneyPoint() && ShredderTargets::CollectableThrownMoneyCount() > 0 &&
        !IsFull(stack)) {
        StartTask(Task::CollectThrownMoney);
        return true;
    }
    const int junk = ShredderTargets::PlayerJunk();
    if (ShredderTargets::DropPoint() && junk > 0 && !ShredderTargets::IsFull() &&
        (junk >= ShredderTargets::BatchSize() || !digSpot)) {
        StartTask(Task::DropJunk);
        return true;
    }
    if (WorkerTargets::AffordableHire()) {
        hiredBefore = WorkerTargets::HiredWorkers();
        StartTask(Task::HireWorker);
        return true;
    }
    if (BuildingUpgradeAreaController* pad = UpgradeTargets::AffordablePad()) {
        upgradePad = pad->gameObject();
        upgradesBought = false;
        StartTask(Task::BuyUpgrade);
        return true;
    }
    DigForTreasureLevel* current = level.Get();
    if (current && visitedMoneyPileLevel.Get() != &current->gameObject() &&
        UnlockTargets::OfferedMoneyPile()) {
        visitedMoneyPileLevel = current->gameObject();
        StartTask(Task::VisitMoneyPile);
        return true;
    }
    if (current && visitedDynamiteLevel.Get() != &current->gameObject() && WaitingDynamitePad()) {
        visitedDynamiteLevel = current->gameObject();
        StartTask(Task::VisitDynamite);
        return true;
    }
    return false;
}

// The offer pad of the current level's first station that has not blown yet, while it is shown.
PowerUpPanelActivator* AutoplayDriver::WaitingDynamitePad() const {
    DigForTreasureLevel* current = level.Get();
    if (!current) return nullptr;
    for (DynamiteMechanism* station : current->gameObject().GetComponentsInChildren<DynamiteMechanism>()) {
        PowerUpPanelActivator* pad = station->powerUpPanelActivator.Get();
        if (!station->IsMechanismActivated() && pad && pad->gameObject().activeInHierarchy()) return pad;
    }
    return nullptr;
}

std::optional<bool> AutoplayDriver::IsSideTaskDone(const CollectableStack* stack) {
    const SaveManager* save = SaveManager::Instance.Get();
    const int money = save ? save->GetCurrentCurrencyAmount() : 0;
    const bool paid = money != lastMoney;
    lastMoney = money;
    // Paying is progress, though the stack stays as it is.
    if (paid && (currentTask == Task::OpenGate || currentTask == Task::UnlockBuilding)) {
        standSeconds = 0.0f;
        unchangedSeconds = 0.0f;
    }
    switch (currentTask) {
        case Task::OpenGate: {
            const int keys = save ? save->GetGateKeyAmount() : 0;
            if (!UnlockTargets::IsGateLocked() || !UnlockTargets::GateLockPoint()) return true;
            // Everything owed is on its way once nothing more is held to pay with.
            return arrived && standSeconds > payTimeout && keys == 0;
        }
        case Task::UnlockBuilding: {
            const auto* spot =
                unlockingSpot ? unlockingSpot->GetComponent<BuildingUnlockController>() : nullptr;
            return !spot || spot->IsBuildingUnlocked() || !UnlockTargets::SpotPoint(*spot) ||
                   (arrived && standSeconds > payTimeout);
        }
        case Task::CollectThrownMoney:
            return IsFull(stack) || (ShredderTargets::CollectableThrownMoneyCount() == 0 && arrived);
        case Task::DropJunk:
            if (ShredderTargets::PlayerJunk() == 0 || ShredderTargets::IsFull()) return true;
            return arrived && standSeconds > dropTimeout;
        case Task::BuyUpgrade: {
            const auto* pad =
                upgradePad ? upgradePad->GetComponent<BuildingUpgradeAreaController>() : nullptr;
            // Bought out, or there without the panel opening.
            return !pad || !UpgradeTargets::PadPoint(*pad) || upgradesBought ||
                   (arrived && standSeconds > payTimeout);
        }
        case Task::VisitDynamite:
            // The pad opens its offer once stood on; the offer's answer (or a blast) ends the visit.
            return !WaitingDynamitePad() || (arrived && standSeconds > dynamitePadSeconds);
        case Task::HireWorker:
            if (WorkerTargets::HiredWorkers() > hiredBefore || !WorkerTargets::AffordableHire()) return true;
            // The panel's hire button once it is up; on the pad with no panel to hire at, the hire it
            // would make.
            if (WorkerTargets::PressHire()) return false;
            if (arrived && standSeconds > hireWithoutPanelSeconds) {
                WorkerTargets::Hire();
                return true;
            }
            return false;
        case Task::VisitMoneyPile:
            if (arrived && standSeconds > 0.5f) {
                PressMoneyPileOffer();
                return true;
            }
            return !UnlockTargets::OfferedMoneyPile();
        default:
            return std::nullopt;
    }
}

std::optional<Vector3> AutoplayDriver::SideTargetOf(Task task) const {
    switch (task) {
        case Task::DropJunk:
            return ShredderTargets::DropPoint();
        case Task::CollectThrownMoney:
            return ShredderTargets::MoneyPoint();
        case Task::OpenGate:
            return UnlockTargets::GateLockPoint();
        case Task::UnlockBuilding: {
            const auto* spot =
                unlockingSpot ? unlockingSpot->GetComponent<BuildingUnlockController>() : nullptr;
            return spot ? UnlockTargets::SpotPoint(*spot) : std::nullopt;
        }
        case Task::BuyUpgrade: {
            const auto* pad =
                upgradePad ? upgradePad->GetComponent<BuildingUpgradeAreaController>() : nullptr;
            return pad ? UpgradeTargets::PadPoint(*pad) : std::nullopt;
        }
        case Task::VisitDynamite: {
            const PowerUpPanelActivator* pad = WaitingDynamitePad();
            if (!pad) return std::nullopt;
            return pad->transform().position();
        }
        case Task::HireWorker:
            return WorkerTargets::PadPoint();
        case Task::VisitMoneyPile: {
            const RewardedMoneyPile* pile = UnlockTargets::OfferedMoneyPile();
            if (!pile) return std::nullopt;
            return pile->transform().position();
        }
        default:
            return std::nullopt;
    }
}

bool AutoplayDriver::WalkThroughGate(InputSystem& input, Vector3 target, float deltaTime) {
    const Vector3 at = player->transform().position();
    const Vector3 waypoint = UnlockTargets::RouteThroughGate(at, RouteOntoLevelFloor(at, target));
    if (waypoint == target) {
        if (lastWaypoint) bestDistance = std::numeric_limits<float>::max();
        lastWaypoint.reset();
        return false;
    }
    if (!lastWaypoint || *lastWaypoint != waypoint) {
        lastWaypoint = waypoint;
        bestDistance = std::numeric_limits<float>::max();
        noProgressSeconds = 0.0f;
    }
    WalkTo(input, waypoint, arriveDistance, deltaTime);
    arrived = false;  // a leg of the way, not the task's place
    standSeconds = 0.0f;
    return true;
}

bool AutoplayDriver::HandleBuildingPanel(InputSystem& input) {
    BuildingPanel* panel = UpgradeTargets::OpenBuildingPanel();
    if (!panel) return false;
    Lift(input);
    // A first-upgrade bubble holds the panel until it is read.
    const auto* rows = panel->gameObject().GetComponentInChildren<UpgradeHoldersContainer>();
    if (UpgradeTutorialHolder* bubble = rows ? rows->ShownUpgradeTutorialHolder() : nullptr) {
        if (bubble->okButton) bubble->okButton->Click();
        return true;
    }
    const auto* pad = upgradePad ? upgradePad->GetComponent<BuildingUpgradeAreaController>() : nullptr;
    const bool buying =
        currentTask == Task::BuyUpgrade && !upgradesBought && pad && pad->panelType == panel->panelType;
    // At a finger's pace: each purchase sets every row again before the next press.
    panelSeconds += Time::deltaTime();
    if (panelSeconds < payPressSeconds) return true;
    panelSeconds = 0.0f;
    if (buying) {
        if (UpgradeHolder* row = UpgradeTargets::PayableRow(*panel)) {
            row->buttonWithTextNormal->GetButton()->Click();
            return true;
        }
        upgradesBought = true;
    }
    if (panel->closeButton) panel->closeButton->Click();
    return true;
}

void AutoplayDriver::PressMoneyPileOffer() {
    UIManager* ui = UIManager::Instance.Get();
    RewardedMoneyPilePanel* panel = ui ? ui->rewardedMoneyPilePanel.Get() : nullptr;
    // The offer runs a rewarded advertisement; a player taps it and takes what comes.
    const IndependentRewardedButtonHolder* holder = panel ? panel->getMoneyButtonHolder.Get() : nullptr;
    Button* watch = holder && holder->rewardedButton ? holder->rewardedButton->GetButton() : nullptr;
    if (panel && panel->gameObject().activeInHierarchy() && watch) watch->Click();
}
