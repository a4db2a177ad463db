/*
 * Keeps the renderer's material in step with the material id in the item's record and carries that
 * id through saves. Awake stores the template's look, which ResetObject later puts back. Start, a
 * load and outside callers all go through ChangeMaterial, which updates renderer and record
 * together. The save handlers stay connected from Awake to OnDestroy, so disabling the object does
 * not detach them.
 */
#include "game/gameplay/collectables/CollectableMaterialChanger.h"

#include <variant>

#include "game/framework/data/MaterialsDataManager.h"
#include "game/framework/save/SavableObject.h"
#include "game/gameplay/collectables/CollectableItem.h"
#include "platform/engine/GameObject.h"
#include "platform/render/MeshRenderer.h"

namespace {

constexpr const char* materialIdKey = "materialID";
constexpr const char* uvChannelKey = "uvChannel";

}  // namespace

void CollectableMaterialChanger::Awake() {
    item = gameObject().GetComponent<CollectableItem>();
    // Taken before Start applies the record. Without a renderer it stays empty, and ResetObject
    // then restores the record alone.
    if (meshRenderer) initialMaterial = meshRenderer->material();
    if (item) {
        initialMaterialID = item->CollectableItemData().materialID;
        initialUvChannel = item->CollectableItemData().uvChannel;
    }
    savable = gameObject().GetComponent<SavableObject>();
    if (savable) {
        savable->Saving.Add(SavableObject::SavingHandler(this, &CollectableMaterialChanger::OnSaving));
        savable->Loading.Add(SavableObject::LoadingHandler(this, &CollectableMaterialChanger::OnLoading));
    }
}

void CollectableMaterialChanger::OnDestroy() {
    if (savable) {
        savable->Saving.RemoveLast(SavableObject::SavingHandler(this, &CollectableMaterialChanger::OnSaving));
        savable->Loading.RemoveLast(
            SavableObject::LoadingHandler(this, &CollectableMaterialChanger::OnLoading));
    }
}

void CollectableMaterialChanger::Start() {
    if (!item) return;
    const CollectableItemData& record = item->CollectableItemData();
    ChangeMaterial(record.materialID, record.uvChannel);
}

void CollectableMaterialChanger::ChangeMaterial(MaterialID materialID, int uvChannel) {
    // Leaving here, or at the name check below, changes neither renderer nor record, so the two
    // cannot drift apart.
    if (materialID == MaterialID::Default || !MaterialsDataManager::Instance) return;
    const std::string* name = MaterialsDataManager::Instance->GetMaterialByMaterialID(materialID);
    if (!name) return;
    if (meshRenderer) {
        Material material = MaterialLibrary::Current().Find(*name);
        // Row 3 is written as 3.0 when the material has the property; row 0 leaves the material's
        // own value.
        if (uvChannel > 0 && material.HasFloat(uvProperty))
            material.SetFloat(uvProperty, static_cast<float>(uvChannel));
        meshRenderer->SetMaterial(std::move(material));
    }
    if (item) item->CollectableItemData().SetMaterialID(materialID, 0);
}

void CollectableMaterialChanger::ResetObject() {
    if (meshRenderer && initialMaterial) meshRenderer->SetMaterial(*initialMaterial);
    if (item) item->CollectableItemData().SetMaterialID(initialMaterialID, initialUvChannel);
}

void CollectableMaterialChanger::OnSaving(ObjectSaveData& record) {
    if (!item) return;
    const CollectableItemData& data = item->CollectableItemData();
    // Default is not written, so a later load finds no keys and leaves the look alone.
    if (data.materialID == MaterialID::Default) return;
    record.SetGenericValue(materialIdKey, data.materialID);
    record.SetGenericValue(uvChannelKey, data.uvChannel);
}

void CollectableMaterialChanger::OnLoading(const ObjectSaveData& record) {
    const auto* idValue = record.GetValueByKey(materialIdKey);
    const auto* uvValue = record.GetValueByKey(uvChannelKey);
    const MaterialID* id = idValue ? std::get_if<MaterialID>(idValue) : nullptr;
    const int* uv = uvValue ? std::get_if<int>(uvValue) : nullptr;
    // Both values must be there with the expected types; a record with only one of them changes
    // nothing.
    if (!id || !uv) return;
    ChangeMaterial(*id, *uv);
}
