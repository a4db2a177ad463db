#pragma once
#include <optional>

#include "platform/math/Math.h"

class DigForTreasureLevel;
class MuseumBuilding;
class Treasure;

// What the autoplay driver needs to know of the museum and the treasures, read fresh each time from the
// live game (the museum when it stands active, the treasures of the current level). Every query is safe
// without a town or a level; positions are world space.
class MuseumTargets {
public:
    MuseumTargets() = delete;

    static MuseumBuilding* Museum();

    // The uncovered treasure of the level nearest to from that the player can send now: free while the
    // museum holds fewer than two, else for its price when the money reaches it.
    static Treasure* NearestSendableTreasure(const DigForTreasureLevel* level, Vector3 from);
    // Presses the panel's free or pay button, whichever shows; whether one was pressed.
    static bool PressSendButton(Treasure& treasure);
    static bool IsPanelShown(const Treasure& treasure);

    // The player's desk zone while nobody else serves the desk, and the visitors waiting there.
    static std::optional<Vector3> CashDeskPoint();
    static int CashDeskQueueCount();
    static int CashDeskQueueCapacity();
    static bool IsServingVisitor();
    // The money pile's collection zone and what lies on the pile.
    static std::optional<Vector3> MoneyPilePoint();
    static int MoneyPileCount();
    static int MoneyPileValue();
};
