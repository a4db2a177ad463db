#pragma once
#include "game/framework/util/IResetable.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"

class DigArea;
class SavableObject;
struct ObjectSaveData;

// Remembers the dig area a dirt item lies on, so workers find loose dirt per area and a reload puts it
// back. A loose dirt item without an owner does not survive a reload.
class Dirt final : public Behaviour, public IResetable {
public:
    static constexpr float loadAreaDelay = 0.2f;  // seconds after a load before the owner is looked up

    DigArea* OwnerDigArea() const { return _ownerDigArea.Get(); }
    // The owner's AreaId; -1 without owner.
    int OwnerDigAreaId() const;

    // Sets the owner without registering on it (the dirt spawner registers the item itself).
    void SetArea(DigArea* area);
    // Unregisters from the owner, if any, and forgets it. Called when the item is stacked or taken; an
    // owner still to be restored from a load is then not restored.
    void ResetAndRemoveFromOwnArea();
    // The current level's area with that id becomes the owner and the item registers on it; -1 or an id
    // the level does not have sends the item back to its pool.
    void SetDigArea(int areaId);
    // Going back to the pool: it no longer lies on any area.
    void ResetObject() override { ResetAndRemoveFromOwnArea(); }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnSaving(ObjectSaveData& record);
    void OnLoading(const ObjectSaveData& record);
    Routine WaitAndSetAreaId(int areaId);

    Ref<DigArea> _ownerDigArea;
    Ref<SavableObject> savable;
    RoutineHandle _setAreaAfterLoad;
};
