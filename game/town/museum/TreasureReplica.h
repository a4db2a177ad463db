#pragma once
#include "game/gameplay/collectables/TreasureID.h"
#include "platform/engine/Behaviour.h"

// The display model of a treasure on a museum table (the registry's replica template carries it).
class TreasureReplica final : public Behaviour {
public:
    ::TreasureID treasureID = ::TreasureID::None;  // authored

    ::TreasureID TreasureID() const { return treasureID; }
};
