#pragma once
#include "platform/engine/Template.h"
#include "platform/math/Color.h"

class GameObject;

// What the sales building and its truck look like until there is art; the window's picture check looks
// for them.
struct SalesBuildingColours {
    static constexpr Color walls{0.95f, 0.90f, 0.55f};  // the shop
    static constexpr Color roof{0.70f, 0.20f, 0.26f};
    static constexpr Color truckCab{0.22f, 0.42f, 0.80f};
    static constexpr Color truckBed{0.58f, 0.58f, 0.60f};
    static constexpr Color tailgate{0.48f, 0.48f, 0.52f};
    static constexpr Color bumper{0.30f, 0.30f, 0.33f};
    static constexpr Color wheels{0.12f, 0.12f, 0.14f};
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
