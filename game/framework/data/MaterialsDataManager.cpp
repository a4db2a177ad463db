/*
 * Builds an id-to-material map once on waking and answers look-ups from it, while the static
 * Instance holds the manager in use.
 */
#include "game/framework/data/MaterialsDataManager.h"

#include "platform/engine/GameObject.h"

Ref<MaterialsDataManager> MaterialsDataManager::Instance;

void MaterialsDataManager::Awake() {
    if (Instance) {
        Destroy(gameObject());
        return;
    }
    Instance = this;
    for (const MaterialIDMaterialEntry& entry : materialIDMaterialEntries)
        materials[entry.materialID] = entry.material;
}

void MaterialsDataManager::OnDestroy() {
    // A refused second manager must not clear the first one's Instance when it is destroyed.
    if (Instance.Get() == this) Instance.Reset();
}

const std::string* MaterialsDataManager::GetMaterialByMaterialID(MaterialID materialID) const {
    const auto found = materials.find(materialID);
    return found == materials.end() ? nullptr : &found->second;
}
