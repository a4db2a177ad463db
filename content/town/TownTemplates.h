#pragma once
#include "platform/engine/Template.h"
#include "platform/math/Color.h"

class GameObject;

// The two towns of the game scene, one with the worker building and one without. The root carries the
// town's save scope (with the loose items' spawn table and the unlock spots as its pre-placed objects),
// TownSaveController and TownController; below it stand the floor, the player's starting point, every
// building, all active (the town hides the kinds not revealed yet), and the unlock spots of the second
// sales and sifting buildings. The town lies at the origin; the dig sites join it along +z.
class TownTemplates {
public:
    TownTemplates() = delete;

    static constexpr float floorHalfWidth = 30.0f;  // x from -30 to 30
    static constexpr float floorNearZ = -28.0f;
    static constexpr float floorFarZ = 10.0f;  // where the dig site's floor begins
    // Grass, like the dig site's floor where the two overlap; the worker building's stand-in house.
    static constexpr Color floorColour{0.46f, 0.62f, 0.34f};
    static constexpr Color workerHouseColour{0.80f, 0.62f, 0.38f};

    static Template TownWithoutWorker();
    static Template TownWithWorker();

private:
    static void BuildTown(GameObject& root, bool withWorker);
};
