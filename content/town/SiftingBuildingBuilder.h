#pragma once
#include "platform/engine/Template.h"
#include "platform/math/Color.h"

class GameObject;

// What the sifting building looks like until there is art; the window's picture check looks for them.
struct SiftingBuildingColours {
    static constexpr Color tank{0.40f, 0.50f, 0.64f};   // steel blue
    static constexpr Color walls{0.55f, 0.38f, 0.72f};  // the machine house
    static constexpr Color roof{0.34f, 0.22f, 0.45f};
};

// Adds the sifting building (sub ID 0) under the town root: the building with its tank, output stack,
// drop and collection areas, the ground trigger round the tank, the power-up pad and the machine house
// behind them (seen, not solid). Call it inside a template build (the town templates do), so every
// component wakes after all of it is set.
void BuildSiftingBuilding(GameObject& town);

// The same building on its own root, for the town's unlock spot of a second one: the spot places it,
// gives it its sub ID and its own upgrade target.
Template SiftingBuildingTemplate();
// Fills building (a template's root or a child of the town) with everything above, local to it.
void FillSiftingBuilding(GameObject& building);
