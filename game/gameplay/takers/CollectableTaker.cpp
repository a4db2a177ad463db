/*
 * Runs the payment from the player to this spot in timed takes. Update decides how many units a
 * take has, counts them at once, tells the listeners and the derived kind, and only then fetches
 * an object per unit and starts its flight. FlyUnit ends in OnUnitLanded, and a unit without an
 * object goes there directly. Since counting comes before landing, several takes can be in the air
 * at the same time, each carrying the remaining amount it was sent with.
 */
#include "game/gameplay/takers/CollectableTaker.h"

#include <algorithm>
#include <string>

#include "game/framework/util/Utility.h"
#include "game/gameplay/collectables/CollectableItem.h"
#include "game/gameplay/player/PlayerCharacter.h"
#include "game/services/haptics/GameVibrationManager.h"
#include "game/town/buildings/PlayerInteractionArea.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/engine/Time.h"
#include "platform/log/Log.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Text.h"

int CollectableTaker::RemainingAmount() const {
    // The upper bound is kept at 0 or more because std::clamp needs low <= high. A need of 10 with
    // 12 taken leaves 0.
    return std::clamp(amountNeed - _currentTakeAmount, 0, std::max(amountNeed, 0));
}

void CollectableTaker::Awake() {
    // Starts from nothing taken; a spot that initialised the take before this woke keeps its amount.
    SetCurrentTakeAmount(_currentTakeAmount);
}

void CollectableTaker::InitializeCollectableTake(int currentTakeAmount, int need) {
    // Set before the taken amount, since the text written there is computed from amountNeed.
    amountNeed = need;
    SetCurrentTakeAmount(currentTakeAmount);
    if (need - currentTakeAmount <= 0 && TakeCompleted) TakeCompleted(0);
}

void CollectableTaker::SetCurrentTakeAmount(int amount) {
    _currentTakeAmount = amount;
    if (Text* text = remainingAmountText.Get()) text->text = std::to_string(RemainingAmount());
}

GameObject* CollectableTaker::PlayerObject() const {
    const PlayerInteractionArea* area = playerInteractionArea.Get();
    PlayerCharacter* player = area ? area->PlayerCharacter() : nullptr;
    return player ? &player->gameObject() : nullptr;
}

void CollectableTaker::ResetTimers() {
    _frequencyTimer = 0.0f;
    _timer = 0.0f;
}

void CollectableTaker::Update() {
    if (!canTake || !PlayerObject() || !IsCollectableItemAvailable()) {
        // Any pause restarts both timers: the next take waits a full takeFrequency and the ramp
        // begins at one unit again.
        ResetTimers();
        return;
    }
    const float step = Time::unscaledDeltaTime();
    _frequencyTimer += step;
    _timer += step;
    if (_frequencyTimer < takeFrequency) return;
    _frequencyTimer = 0.0f;

    // After 0.7 s of holding the ramp gives 2 units; if only 1 is still needed, or the player has
    // only 1, the take shrinks to 1.
    int units = constantTakeAmount > 0 ? constantTakeAmount : (_timer <= 0.5f ? 1 : _timer <= 1.0f ? 2 : 3);
    units = std::min(units, RemainingAmount());
    units = std::min(units, AvailableAmount());
    if (units <= 0) return;
    // Counted before the flights start, so the next take already sees the smaller remainder and
    // does not ask for these units again.
    SetCurrentTakeAmount(std::clamp(_currentTakeAmount + units, 0, std::max(amountNeed, 0)));
    const int remaining = RemainingAmount();
    if (Take) Take(units, remaining);
    OnTake(units, remaining);
    if (_currentTakeAmount >= amountNeed) {
        Log::Info("Completed");
        canTake = false;
    }
    for (int i = 0; i < units; ++i) {
        GameObject* unit = GetCollectableObject();
        if (unit) {
            FlyUnit(*unit, remaining);
        } else {
            OnUnitLanded(remaining);
        }
    }
}

void CollectableTaker::FlyUnit(GameObject& unit, int remaining) {
    Transform& moving = unit.transform();
    Tweens::KillAll(moving);  // a slot flight still under way on the player's back
    moving.SetParent(transform(), true);
    const GameObject* player = PlayerObject();
    const Vector3 top = (player ? player->transform().position() : moving.position()) +
                        Vector3(0.0f, Random::Range(riseMin, riseMax), 0.0f);
    const Vector3 end = takePoint ? takePoint->position() : transform().position();
    const Ref<CollectableTaker> self(this);
    const Ref<GameObject> flying(unit);
    // Append starts a leg and Join turns the unit during it, so the two legs last 2 * 0.5 = 1
    // second together.
    Sequence flight = Tweens::NewSequence();
    flight.Append(Tweens::Move(moving, top, flightSeconds));
    flight.Join(Tweens::Rotate(moving, Math::EulerAngles(Utility::GetRandomRotation()), flightSeconds));
    flight.Append(Tweens::Move(moving, end, flightSeconds));
    flight.Join(Tweens::Rotate(moving, Vector3(0.0f), flightSeconds));
    // The unit or this taker may be gone by the time the flight ends, so both are held as Refs and
    // tested first.
    flight.OnComplete([self, flying, remaining] {
        if (flying) {
            if (auto* item = flying->GetComponent<CollectableItem>()) {
                item->ResetAndDespawn();
            } else {
                Destroy(flying.Get());
            }
        }
        if (GameVibrationManager* haptics = GameVibrationManager::Instance.Get())
            haptics->Vibrate(HapticTypes::LightImpact);
        if (self) self->OnUnitLanded(remaining);
    });
}

void CollectableTaker::OnUnitLanded(int remaining) {
    if (_currentTakeAmount < amountNeed) return;
    // A unit of an earlier take can land after the last one was counted. It passes the check
    // above, but its own remaining, say 2, is not 0, so it does not report completion.
    if (remaining <= 0 && TakeCompleted) TakeCompleted(remaining);
    _timer = 0.0f;
    Log::Info("Take Completed => " + std::to_string(_currentTakeAmount) + " " + std::to_string(remaining));
}
