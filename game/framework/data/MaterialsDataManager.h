#pragma once
#include <map>
#include <string>
#include <vector>

#include "game/gameplay/collectables/MaterialID.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

// One authored row: the material an item wears for an id. Materials are named by their asset names
// until the renderer has a material type of its own.
struct MaterialIDMaterialEntry {
    MaterialID materialID = MaterialID::Default;
    std::string material;
};

// Item materials by id for the game scene. The table is built from the authored rows when the manager
// wakes; a later row replaces an earlier one of the same id. A singleton of the game scene: a second
// manager destroys its whole object.
class MaterialsDataManager final : public Behaviour {
public:
    static Ref<MaterialsDataManager> Instance;  // set in Awake, cleared when that manager is destroyed

    MaterialsDataManager() = default;
    explicit MaterialsDataManager(std::vector<MaterialIDMaterialEntry> entries)
        : materialIDMaterialEntries(std::move(entries)) {}

    std::vector<MaterialIDMaterialEntry> materialIDMaterialEntries;  // authored; read once, in Awake

    // The material, or nullptr when the id has none. Valid while the manager lives.
    const std::string* GetMaterialByMaterialID(MaterialID materialID) const;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    std::map<MaterialID, std::string> materials;
};
