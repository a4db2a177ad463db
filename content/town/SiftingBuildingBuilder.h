#pragma once
#include "content/shapes/Palette.h"
#include "platform/engine/Template.h"
#include "platform/math/Color.h"

class GameObject;

// What the sifting building wears (the colour table's rows).
struct SiftingBuildingColours {
    static constexpr Color tank = Palette::siftingTank;    // steel blue
    static constexpr Color walls = Palette::siftingWalls;  // the machine house
    static constexpr Color roof = Palette::siftingRoof;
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
