/*
 * Shows a marker above the item and passes the item's Collecting event on as Collected. The marker
 * is a separate object, so Update moves it along, and OnDisable destroys it so that none stays
 * behind when the item is switched off.
 */
#include "game/gameplay/collectables/DirtIndicatorController.h"

#include "game/gameplay/collectables/CollectableItem.h"
#include "platform/engine/GameObject.h"

void DirtIndicatorController::Awake() {
    item = gameObject().GetComponent<CollectableItem>();
}

void DirtIndicatorController::OnEnable() {
    if (item)
        item->Collecting.Add(Delegate<void(CollectableItem&)>(this, &DirtIndicatorController::OnCollecting));
}

void DirtIndicatorController::OnDisable() {
    if (item)
        item->Collecting.RemoveLast(
            Delegate<void(CollectableItem&)>(this, &DirtIndicatorController::OnCollecting));
    DestroyIndicator();
}

void DirtIndicatorController::OnCollecting(CollectableItem&) {
    Collected.Invoke(*this);
}

void DirtIndicatorController::CreateIndicator() {
    // Without a usable template this returns before the old marker is destroyed, so one already on
    // show stays.
    if (!indicatorTemplate.builder) return;
    DestroyIndicator();
    indicator = Instantiate(indicatorTemplate, transform().position() + Vector3(0.0f, markerHeight, 0.0f),
                            Quaternion(1.0f, 0.0f, 0.0f, 0.0f));
}

void DirtIndicatorController::DestroyIndicator() {
    if (!indicator) return;
    Destroy(indicator);
    indicator.Reset();
}

void DirtIndicatorController::Update() {
    if (indicator)
        indicator->transform().SetPosition(transform().position() + Vector3(0.0f, markerHeight, 0.0f));
}
