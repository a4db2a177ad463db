#pragma once
#include "content/shapes/Palette.h"
#include "platform/engine/Template.h"
#include "platform/math/Color.h"

class GameObject;

// What the shredder wears (the colour table's rows).
struct ShredderBuildingColours {
    static constexpr Color tank = Palette::shredderTank;
    static constexpr Color rollers = Palette::shredderBlades;
    static constexpr Color walls = Palette::shredderBody;  // the machine house
    static constexpr Color roof = Palette::shredderRoof;
    static constexpr Color fullSign = Palette::warningText;
};

// Adds the shredder (sub ID 0) under the town root: the building with its open tank (its floor above
// the ground trigger, so what lies inside never touches it) and three rollers inside, the junk drop area
// in front, the money thrower throwing to the building's +x onto the money area, the full sign over that
// area, the pad of its building panel (an area with a fill gauge) and the machine house behind with the
// building's name over it. Call it
// inside a template build, so every component wakes after all of it is set.
void BuildShredderBuilding(GameObject& town);
