#pragma once
#include <memory>

#include "content/shapes/Palette.h"
#include "platform/engine/Template.h"
#include "platform/math/Color.h"
#include "platform/math/Math.h"

class AnimatorController;
class GameObject;

// What the museum and its tables wear (the colour table's rows).
struct MuseumBuildingColours {
    static constexpr Color floor = Palette::museumFloor;
    static constexpr Color walls = Palette::museumRoof;  // the low walls and the pillars' caps
    static constexpr Color pillars = Palette::museumWalls;
    static constexpr Color desk = Palette::museumDesk;
    static constexpr Color table = Palette::exhibitionTable;
    static constexpr Color planter = Palette::planter;
    static constexpr Color signboard = Palette::signboard;
    static constexpr Color fence = Palette::museumFence;
};

// The museum of the town templates, as the child "MuseumBuilding" of town, on its east side beyond the
// sales truck's round (its front towards the town's middle): the entrance on its west side with the visitors'
// way in, four table places in a row (a planter on each until a table takes it), the cash desk on the east
// side with the player's desk zone behind it, the money pile and its zone beside the desk, the cashier
// (hidden until hired), the signboard over the entrance, the name over the hall and the way out with its
// despawn trigger. Beside it, under the town root, the fences of its plot: closed until the museum is
// revealed, then the low rails along it. Call it inside a template build.
void BuildMuseumBuilding(GameObject& town);

class MuseumBuildingTemplates {
public:
    MuseumBuildingTemplates() = delete;

    static constexpr int slotsPerTable = 4;
    static constexpr int tablePlaces = 4;

    // An exhibition table: a solid top on legs, four slots along it, the viewer's place in front.
    static Template ExhibitionTable();
    // The shirt of a visitor of that kind.
    static Color VisitorColour(int index);
    // A visitor in its kind's shirt: Customer, a NavMeshAgent, a trigger capsule the despawner sees, the
    // characters' look, the pocket point and the animator.
    static Template Visitor(int index);
    // The visitors' graph: Idle, Walk (bool "walk"), Look (bool "looking"), GiveMoney (trigger
    // "givemoney").
    static std::shared_ptr<const AnimatorController> VisitorAnimator();
    // The cashier's graph: Idle and Busy (bool "busy").
    static std::shared_ptr<const AnimatorController> CashierAnimator();
};
