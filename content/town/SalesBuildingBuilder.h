#pragma once

class GameObject;

// The sales building of the town templates, as a child "SalesBuilding" of town: the truck (fronts for
// five exchange-speed levels, bed, bumper with points for sell-capacity levels 2 to 10, tailgate, load
// and money pile), its path round the back of the building with the exchange point halfway, the player and
// worker sale areas behind the truck, the upgrade pad with its two labels, the load's capacity label and the
// camera points. Every area is a trigger box.
void BuildSalesBuilding(GameObject& town);
