#pragma once
#include <optional>
#include <vector>

#include "game/gameplay/collectables/TreasureID.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Template.h"

// One row of the treasure registry.
struct TreasureAndTreasureReplicaEntry {
    TreasureID treasureID = TreasureID::None;
    std::optional<Template> treasure;         // the object template of the treasure in a level
    std::optional<Template> treasureReplica;  // its model on a museum table (root carries TreasureReplica)
};

// The registry from treasure id to its object template and its museum replica. Scene singleton: a second
// manager destroys its own object when it is created.
class TreasureManager final : public Behaviour {
public:
    static Ref<TreasureManager> Instance;

    std::vector<TreasureAndTreasureReplicaEntry> treasureAndReplicas;  // build content

    // The template of the first row with that id; null when no row has one.
    const Template* GetTreasureWithID(TreasureID treasureID) const;
    const Template* GetTreasureReplicaWithID(TreasureID treasureID) const;

protected:
    void Awake() override;
    void OnDestroy() override;
};
