#pragma once
#include "game/gameplay/collectables/TreasureID.h"
#include "platform/engine/Behaviour.h"

// A museum treasure buried in a level. So far what a level and a skipped-treasure spawner need of it: its
// id and its send price; revealing, the panel and sending to the museum come with the treasure's behaviour.
class Treasure : public Behaviour {
public:
    ::TreasureID treasureID = ::TreasureID::None;  // authored
    int sendToMuseumPrice = 0;                     // money price of sending it to the museum

    ::TreasureID TreasureID() const { return treasureID; }
    // A price above 0 replaces the send price; 0 or less keeps the authored one.
    void SetTreasurePrice(int price);
};
