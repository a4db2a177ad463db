#pragma once
#include <optional>

#include "game/framework/util/IResetable.h"
#include "game/gameplay/collectables/MaterialID.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/render/Material.h"

class CollectableItem;
class MeshRenderer;
class SavableObject;
struct ObjectSaveData;

// Puts the material of the item's record on its renderer. A "UV" row given with a change applies to that
// change only: the record keeps the material id and its uvChannel returns to 0. A pooled item goes back
// to its template's look when it is reset.
class CollectableMaterialChanger final : public Behaviour, public IResetable {
public:
    static constexpr const char* uvProperty = "UV";

    Ref<MeshRenderer> meshRenderer;  // editor setting; the renderer whose material changes

    // Nothing for Default or an id without a material in the table.
    void ChangeMaterial(MaterialID materialID, int uvChannel);
    // The template's material and material id again.
    void ResetObject() override;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void OnSaving(ObjectSaveData& record);
    void OnLoading(const ObjectSaveData& record);

    Ref<CollectableItem> item;
    Ref<SavableObject> savable;
    std::optional<Material> initialMaterial;  // the renderer's material when the item was made
    MaterialID initialMaterialID = MaterialID::Default;
    int initialUvChannel = 0;
};
