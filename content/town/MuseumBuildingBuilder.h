#pragma once
#include <memory>

#include "platform/engine/Template.h"
#include "platform/math/Color.h"
#include "platform/math/Math.h"

class AnimatorController;
class GameObject;

// What the museum, its tables and its visitors look like until there is art.
struct MuseumBuildingColours {
    static constexpr Color floor{0.86f, 0.84f, 0.78f};  // marble
    static constexpr Color walls{0.62f, 0.70f, 0.82f};  // the low walls and the pillars' caps
    static constexpr Color pillars{0.95f, 0.94f, 0.90f};
    static constexpr Color desk{0.55f, 0.36f, 0.20f};
    static constexpr Color table{0.58f, 0.14f, 0.20f};  // velvet
    static constexpr Color planter{0.30f, 0.55f, 0.28f};
    static constexpr Color signboard{0.16f, 0.26f, 0.55f};
    static constexpr Color fence{0.78f, 0.66f, 0.35f};
    static constexpr Color cashier{0.20f, 0.45f, 0.45f};
};

// The museum of the town templates, as the child "MuseumBuilding" of town, on its east side beyond the
// sales truck's round (its front towards the town's middle): the entrance on its west side with the visitors' way in, four table
// places in a row (a planter on each until a table takes it), the cash desk on the east side with the
// player's desk zone behind it, the money pile and its zone beside the desk, the cashier (hidden until
// hired), the signboard over the entrance and the way out with its despawn trigger. Beside it, under the
// town root, the fences of its plot: closed until the museum is revealed, then the low rails along it.
// Call it inside a template build.
void BuildMuseumBuilding(GameObject& town);

class MuseumBuildingTemplates {
public:
    MuseumBuildingTemplates() = delete;

    static constexpr int slotsPerTable = 4;
    static constexpr int tablePlaces = 4;

    // An exhibition table: a solid top on legs, four slots along it, the viewer's place in front.
    static Template ExhibitionTable();
    static Color VisitorColour(int index);
    // A visitor in its own colour: Customer, a NavMeshAgent, a trigger capsule the despawner sees, a body
    // and a head, the pocket point and the animator.
    static Template Visitor(int index);
    // The visitors' graph: Idle, Walk (bool "walk"), Look (bool "looking"), GiveMoney (trigger
    // "givemoney").
    static std::shared_ptr<const AnimatorController> VisitorAnimator();
    // The cashier's graph: Idle and Busy (bool "busy").
    static std::shared_ptr<const AnimatorController> CashierAnimator();
};
