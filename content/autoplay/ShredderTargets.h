#pragma once
#include <optional>

#include "platform/math/Math.h"

// What the autoplay driver needs to know of the shredder, read fresh from the live town (the first
// active shredder): where to drop junk and collect the thrown money, and how much of each there is.
// Every query is safe without a town; positions are world space.
class ShredderTargets {
public:
    ShredderTargets() = delete;

    static std::optional<Vector3> DropPoint();   // the junk drop area
    static std::optional<Vector3> MoneyPoint();  // where the thrown money lands
    static int BatchSize();                      // junk per batch; 0 without a shredder
    static int ThrownMoneyCount();               // thrown money lying, collectable or not yet
    static int CollectableThrownMoneyCount();
    static bool IsFull();  // so much money lies around that shredding waits
    // The saved junk count (junk is counted, not carried).
    static int PlayerJunk();
};
