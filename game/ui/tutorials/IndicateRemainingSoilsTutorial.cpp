/*
 * Tracks the markers of spawned dirt and, from a timer in Update, turns on their indicators
 * together. OnDirtSpawned adds a list entry and a Collected handler as a pair; Untrack and
 * UntrackAll take both away again after a collection, a return to the pool, a full stack or a
 * disable. _isTutorialActive separates counting from showing, and collecting the last tracked item
 * leads back to counting.
 */
#include "game/ui/tutorials/IndicateRemainingSoilsTutorial.h"

#include <algorithm>

#include "game/framework/events/EventManager.h"
#include "game/framework/events/GameEvents.h"
#include "game/gameplay/collectables/DirtIndicatorController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"

namespace {

constexpr float removalDelay = 0.1f;


}  // namespace

void IndicateRemainingSoilsTutorial::OnEnable() {
    EventManager::Get<DirtSpawned>().AddListener(this, &IndicateRemainingSoilsTutorial::OnDirtSpawned);
    EventManager::Get<PlayerStackCapacityReached>().AddListener(
        this, &IndicateRemainingSoilsTutorial::OnPlayerStackCapacityReached);
}

void IndicateRemainingSoilsTutorial::OnDisable() {
    EventManager::Get<DirtSpawned>().RemoveListener(this, &IndicateRemainingSoilsTutorial::OnDirtSpawned);
    EventManager::Get<PlayerStackCapacityReached>().RemoveListener(
        this, &IndicateRemainingSoilsTutorial::OnPlayerStackCapacityReached);
    // The handlers on the markers are bound to this step, so they must go with the event
    // listeners; a later collection would otherwise still call OnCollected here.
    UntrackAll();
}

void IndicateRemainingSoilsTutorial::OnDirtSpawned(GameObject& dirt) {
    if (IsCompleted()) return;
    DirtIndicatorController* marker = dirt.GetComponent<DirtIndicatorController>();
    if (!marker) return;
    _dirtIndicatorControllers.emplace_back(marker);
    marker->Collected.Add(CollectedHandler());
}

void IndicateRemainingSoilsTutorial::Update() {
    if (_isTutorialActive || _dirtIndicatorControllers.empty()) return;
    // Dirt put back in its pool without being collected (a level change) lies nowhere any more.
    std::vector<DirtIndicatorController*> gone;
    // Gathered first and untracked after the loop, because Untrack erases from the list being
    // walked. A marker listed twice is gathered twice, and its second Untrack finds nothing left
    // to remove.
    for (const Ref<DirtIndicatorController>& marker : _dirtIndicatorControllers)
        if (marker && !marker->gameObject().activeInHierarchy()) gone.push_back(marker.Get());
    for (DirtIndicatorController* marker : gone) Untrack(*marker);
    // Untrack drops dead references too, but it runs only when something was gathered, so they are
    // cleared here in any case before the empty check.
    std::erase_if(_dirtIndicatorControllers, [](const Ref<DirtIndicatorController>& marker) { return !marker; });
    if (_dirtIndicatorControllers.empty()) {
        _timer = 0.0f;
        return;
    }
    // Later spawns do not restart the count: with markerDelay at 5, dirt spawned at 0 s and at 4 s
    // is marked at about 5 s, provided the list never empties in between.
    _timer += Time::deltaTime();
    if (_timer < markerDelay) return;
    _timer = 0.0f;
    _isTutorialActive = true;
    for (const Ref<DirtIndicatorController>& marker : _dirtIndicatorControllers)
        if (marker) marker->CreateIndicator();
}

void IndicateRemainingSoilsTutorial::OnCollected(DirtIndicatorController& marker) {
    marker.DestroyIndicator();
    Untrack(marker);
    if (_dirtIndicatorControllers.empty() && !IsCompleted()) {
        // Both are reset with the last item: left active, Update would return early and never
        // count for the next dirt.
        _isTutorialActive = false;
        _timer = 0.0f;
    }
}

void IndicateRemainingSoilsTutorial::OnPlayerStackCapacityReached() {
    if (IsCompleted()) return;
    // Indicators are removed while the list still names their markers; UntrackAll empties it.
    for (const Ref<DirtIndicatorController>& marker : _dirtIndicatorControllers)
        if (marker) marker->DestroyIndicator();
    UntrackAll();
    MarkCompleted();
    RemoveTutorial(removalDelay);
}

Delegate<void(DirtIndicatorController&)> IndicateRemainingSoilsTutorial::CollectedHandler() {
    // Adding and removing both build the delegate here, so that RemoveLast is given one equal to
    // the one that was added.
    return Delegate<void(DirtIndicatorController&)>(this, &IndicateRemainingSoilsTutorial::OnCollected);
}

void IndicateRemainingSoilsTutorial::Untrack(DirtIndicatorController& marker) {
    const auto handler = CollectedHandler();
    // Tracked as often as it was spawned; every entry goes, and each added handler with it.
    while (marker.Collected.RemoveLast(handler)) {
    }
    std::erase_if(_dirtIndicatorControllers, [&marker](const Ref<DirtIndicatorController>& entry) {
        return !entry || entry.Get() == &marker;
    });
}

void IndicateRemainingSoilsTutorial::UntrackAll() {
    const auto handler = CollectedHandler();
    // Nothing is erased during the walk. For a marker listed twice the first visit removes both
    // handlers, and the second finds none.
    for (const Ref<DirtIndicatorController>& marker : _dirtIndicatorControllers)
        if (DirtIndicatorController* live = marker.Get())
            while (live->Collected.RemoveLast(handler)) {
            }
    _dirtIndicatorControllers.clear();
}
