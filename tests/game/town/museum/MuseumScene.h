#pragma once
// The town of the game's content with its museum on a small engine: the managers the game scene makes,
// the treasure registry, the item pools and a stand-in player (a capsule marked PlayerCharacter) parked
// away from every zone. The save is prepared before the town is made (the museum revealed, treasures
// collected, records), as a restart would find it.
#include <functional>
#include <memory>
#include <vector>

#include "content/data/GameTuning.h"
#include "content/items/ItemTemplates.h"
#include "content/town/TownTemplates.h"
#include "content/treasures/TreasureTemplates.h"
#include "game/framework/events/EventManager.h"
#include "game/framework/events/GameEvents.h"
#include "game/framework/pool/PoolManager.h"
#include "game/framework/save/SaveController.h"
#include "game/framework/save/SaveManager.h"
#include "game/gameplay/collectables/CollectableItemData.h"
#include "game/gameplay/collectables/TreasureManager.h"
#include "game/gameplay/player/PlayerCharacter.h"
#include "game/gameplay/stack/CollectableStack.h"
#include "game/town/museum/MuseumBuilding.h"
#include "game/town/museum/MuseumExhibitionTableController.h"
#include "platform/engine/GameObject.h"
#include "platform/physics/CapsuleCollider.h"
#include "support/TestEngine.h"

namespace MuseumScene {

class Fixture {
public:
    using Prepare = std::function<void(SaveManager&)>;

    explicit Fixture(const Prepare& prepare = {},
                     std::vector<TreasureAndTreasureReplicaEntry> registry = TreasureTemplates::Registry()) {
        save = &engine.Spawn<SaveManager>("SaveManager");
        save->AddBuildingIDToRevealedBuildings(BuildingID::Museum);
        if (prepare) prepare(*save);
        GameTuning::CreateManagers();
        engine.Spawn<SaveController>("SaveController");
        ItemTemplates::RegisterMaterials();
        GameObject::Create("PoolManager").AddComponent<PoolManager>(ItemTemplates::Pools());
        engine.Spawn<TreasureManager>("TreasureManager").treasureAndReplicas = std::move(registry);

        town = &Instantiate(TownTemplates::TownWithoutWorker());
        museum = town->GetComponentInChildren<MuseumBuilding>(true);
        exhibition = museum->ExhibitionTableController();

        GameObject& body = GameObject::Create("Player");
        body.AddComponent<CapsuleCollider>().SetHeight(2.0f);
        body.AddComponent<PlayerCharacter>();
        player = &body;
        Park();
        engine.StepSeconds(0.3);  // the town loads, shows what is revealed, the museum sets up
    }

    void StandIn(const Component& area) {
        player->transform().SetPosition(area.transform().position() + Math::up);
    }
    void Park() { player->transform().SetPosition(Vector3(0.0f, 1.0f, 8.0f)); }

    template <class F>
    bool StepUntil(F condition, double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60.0); ++i) {
            if (condition()) return true;
            engine.Step();
        }
        return condition();
    }

    CollectableStack& Pile() const { return *museum->MoneyStack(); }
    int PileValue() const {
        int sum = 0;
        for (const CollectableItemData& item : Pile().GetCollectableItemData()) sum += item.value;
        return sum;
    }
    std::vector<int> PileValues() const {
        std::vector<int> values;
        for (const CollectableItemData& item : Pile().GetCollectableItemData()) values.push_back(item.value);
        return values;
    }

    // Loaded first: the game's own tuning, whatever an earlier test loaded.
    bool tuningLoaded = GameTuning::Load();
    TestEngine engine;
    SaveManager* save = nullptr;
    GameObject* town = nullptr;
    MuseumBuilding* museum = nullptr;
    MuseumExhibitionTableController* exhibition = nullptr;
    GameObject* player = nullptr;
};

// n collected treasures, the museum's own first one among them.
inline Fixture::Prepare Collected(int n) {
    return [n](SaveManager& save) {
        for (int i = 0; i < n; ++i)
            save.state.collectedTreasures.push_back(static_cast<TreasureID>(1 + i % 15));
    };
}

}  // namespace MuseumScene
