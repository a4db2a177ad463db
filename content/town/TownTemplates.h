#pragma once
#include "content/shapes/Palette.h"
#include "platform/engine/Template.h"
#include "platform/math/Color.h"

class GameObject;

// The two towns of the game scene, one with the worker building and one without. The root carries the
// town's save scope (with the loose items' spawn table), TownSaveController and TownController; below it
// stand the floor, the player's starting point and every building, all active (the town hides the kinds
// not revealed yet). The town lies at the origin; the dig sites join it along +z.
class TownTemplates {
public:
    TownTemplates() = delete;

    static constexpr float floorHalfWidth = 20.0f;  // x from -20 to 20
    static constexpr float floorNearZ = -20.0f;
    static constexpr float floorFarZ = 10.0f;  // where the dig site's floor begins
    // The paved town; the worker building's stand-in house.
    static constexpr Color floorColour = Palette::townFloor;
    static constexpr Color workerHouseColour = Palette::workerHouseWalls;

    static Template TownWithoutWorker();
    static Template TownWithWorker();

private:
    static void BuildTown(GameObject& root, bool withWorker);
};
