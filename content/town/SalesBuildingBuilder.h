#pragma once
#include "content/shapes/Palette.h"
#include "platform/engine/Template.h"
#include "platform/math/Color.h"

class GameObject;

// What the sales building and its truck wear (the colour table's rows).
struct SalesBuildingColours {
    static constexpr Color walls = Palette::salesWalls;  // the shop
    static constexpr Color roof = Palette::salesRoof;
    static constexpr Color truckCab = Palette::truckCab;
    static constexpr Color truckBed = Palette::truckBed;
    static constexpr Color tailgate = Palette::truckTailgate;
    static constexpr Color bumper = Palette::truckBumper;
    static constexpr Color wheels = Palette::wheels;
};

// The sales building of the town templates, as a child "SalesBuilding" of town: the truck (fronts for
// five exchange-speed levels, bed, bumper with points for sell-capacity levels 2 to 10, tailgate, load
// and money pile), its path round the back of the building with the exchange point halfway, the player and
// worker sale areas behind the truck, the upgrade pad with its two labels, the load's capacity label, the
// camera points and the shop inside the truck's round. Every area is a trigger box; the shop and the
// truck's body are seen, not solid.
void BuildSalesBuilding(GameObject& town);

// The same building on its own root, for the town's unlock spot of a second one: the spot places it,
// gives it its sub ID and its own upgrade target.
Template SalesBuildingTemplate();
// Fills building (a template's root or a child of the town) with everything above, local to it.
void FillSalesBuilding(GameObject& building);
