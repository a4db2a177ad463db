#pragma once
#include "game/gameplay/collectables/MaterialID.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

class CollectableItem;
class MeshRenderer;
class SavableObject;
struct ObjectSaveData;

// Puts the material of the item's record on its renderer. A "UV" row given with a change applies to that
// change only: the record keeps the material id and its uvChannel returns to 0.
class CollectableMaterialChanger final : public Behaviour {
public:
    static constexpr const char* uvProperty = "UV";

    Ref<MeshRenderer> meshRenderer;  // editor setting; the renderer whose material changes

    // Nothing for Default or an id without a material in the table.
    void ChangeMaterial(MaterialID materialID, int uvChannel);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void OnSaving(ObjectSaveData& record);
    void OnLoading(const ObjectSaveData& record);

    Ref<CollectableItem> item;
    Ref<SavableObject> savable;
};
