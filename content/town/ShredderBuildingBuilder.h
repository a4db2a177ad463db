#pragma once
#include "platform/engine/Template.h"
#include "platform/math/Color.h"

class GameObject;

// What the shredder looks like until there is art; the window's picture check looks for them.
struct ShredderBuildingColours {
    static constexpr Color tank{0.36f, 0.38f, 0.36f};     // dark steel
    static constexpr Color rollers{0.80f, 0.45f, 0.12f};  // orange drums
    static constexpr Color walls{0.30f, 0.55f, 0.52f};    // the machine house
    static constexpr Color roof{0.18f, 0.34f, 0.32f};
    static constexpr Color fullSign{0.90f, 0.15f, 0.12f};
};

// Adds the shredder (sub ID 0) under the town root: the building with its open tank (its floor above
// the ground trigger, so what lies inside never touches it) and three rollers inside, the junk drop area
// in front, the money thrower throwing to the building's +x onto the money area, the full sign over that
// area, the pad of its building panel (an area with a fill gauge) and the machine house behind. Call it
// inside a template build, so every component wakes after all of it is set.
void BuildShredderBuilding(GameObject& town);
