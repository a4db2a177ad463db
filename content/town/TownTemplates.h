#pragma once
#include "content/shapes/Palette.h"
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
    // The paved town; the worker building's stand-in house.
    static constexpr Color floorColour = Palette::townFloor;
    static constexpr Color workerHouseColour = Palette::workerHouseWalls;

    static Template TownWithoutWorker();
    static Template TownWithWorker();

private:
    static void BuildTown(GameObject& root, bool withWorker);
};
