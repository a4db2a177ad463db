/*
 * Ties a dirt item to the dig area it lies on, during play and across a save. Only the area's id
 * is saved. On load a routine waits for loadAreaDelay, then SetDigArea looks the id up in the
 * current level and either registers the item there or removes it from play.
 */
#include "game/gameplay/collectables/Dirt.h"

#include <variant>

#include "game/flow/DigForTreasureLevel.h"
#include "game/flow/LevelManager.h"
#include "game/framework/save/SavableObject.h"
#include "game/gameplay/collectables/CollectableItem.h"
#include "game/gameplay/ground/DigArea.h"
#include "platform/engine/GameObject.h"
#include "platform/log/Log.h"

namespace {
constexpr const char* ownerKey = "ownerDigAreaId";
}  // namespace

void Dirt::Awake() {
    savable = gameObject().GetComponent<SavableObject>();
    if (savable) {
        savable->Saving.Add(SavableObject::SavingHandler(this, &Dirt::OnSaving));
        savable->Loading.Add(SavableObject::LoadingHandler(this, &Dirt::OnLoading));
    }
}

void Dirt::OnDestroy() {
    if (savable) {
        savable->Saving.RemoveLast(SavableObject::SavingHandler(this, &Dirt::OnSaving));
        savable->Loading.RemoveLast(SavableObject::LoadingHandler(this, &Dirt::OnLoading));
    }
}

int Dirt::OwnerDigAreaId() const {
    return _ownerDigArea ? _ownerDigArea->AreaId() : -1;
}

void Dirt::ResetAndRemoveFromOwnArea() {
    // Picked up in the moments after a load: a stacked item must not lie on an area again, nor be sent
    // back to its pool from under its stack.
    StopRoutine(_setAreaAfterLoad);
    // This check comes after the stop because an item still waiting for its area usually has no
    // owner yet and would leave here with the routine running.
    if (!_ownerDigArea) return;
    _ownerDigArea->RemoveDirt(*this);
    _ownerDigArea.Reset();
}

void Dirt::SetDigArea(int areaId) {
    DigArea* found = nullptr;
    // An id of -1 skips the search and goes straight to the removal below, as does a missing
    // manager or level.
    if (areaId != -1 && LevelManager::Instance) {
        if (const DigForTreasureLevel* level = LevelManager::Instance->CurrentLevel()) {
            for (const Ref<DigArea>& area : level->DigAreas()) {
                if (area && area->AreaId() == areaId) {
                    found = area.Get();
                    break;
                }
            }
        }
    }
    if (found) {
        _ownerDigArea = found;
        found->AddDirt(*this);
        return;
    }
    // Only an item can go back through ResetAndDespawn; an object without that component is
    // destroyed instead.
    if (CollectableItem* item = gameObject().GetComponent<CollectableItem>()) {
        item->ResetAndDespawn();
    } else {
        Destroy(gameObject());
    }
}

void Dirt::OnSaving(ObjectSaveData& record) {
    const int id = OwnerDigAreaId();
    record.SetGenericValue(ownerKey, id);
}

void Dirt::OnLoading(const ObjectSaveData& record) {
    // A missing key gives -1 without a warning, a value of another type gives -1 with one. Both
    // end in removal once the delay is over.
    const auto* value = record.GetValueByKey(ownerKey);
    const int* id = value ? std::get_if<int>(value) : nullptr;
    if (value && !id) Log::Warning("Dirt: saved owner area of '" + gameObject().name + "' is not a number.");
    // A second load replaces the first wait; otherwise both routines would run SetDigArea.
    StopRoutine(_setAreaAfterLoad);
    _setAreaAfterLoad = StartRoutine(WaitAndSetAreaId(id ? *id : -1));
}

Routine Dirt::WaitAndSetAreaId(int areaId) {
    co_await WaitForSeconds(loadAreaDelay);
    SetDigArea(areaId);
}

void Dirt::SetArea(DigArea* area) {
    _ownerDigArea = area;
}
