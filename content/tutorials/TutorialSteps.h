#pragma once
#include <vector>

#include "game/ui/tutorials/TutorialID.h"
#include "platform/math/Math.h"

// The game scene's tutorial steps, each on its own object under "TutorialSteps", with their indicators
// and the points they show. The first loop of play meets them in this order: where to dig, standing
// still digs, the remaining dirt, the full stack to the truck, the sifting building at the truck's first
// departure, the truck's money, the gate. Later: the shredder at the first junk, the upgrade building at
// the first dig of the second level, the skin shop from the second level on, the junk arrow at the junk
// capacity, the museum's desk.
class TutorialSteps {
public:
    TutorialSteps() = delete;

    static constexpr int upgradeBuildingRevealLevel = 2;
    static constexpr float indicatorHeight = 2.2f;  // metres over what the arrow points at

    // Every step of the game under one root; levelOrigin is where the levels stand (the level point).
    static void Build(Vector3 levelOrigin);

    // The indicator steps and where they point (the spot on the floor, world): the first level's first
    // ground, the sale area, the museum's desk, the shredder's drop area, the levels' gate.
    struct Point {
        TutorialID id;
        Vector3 target;
    };
    static std::vector<Point> IndicatorTargets(Vector3 levelOrigin);
    // The camera's place looking at a spot on the floor, as the following camera frames the player.
    static Vector3 CameraPositionFor(Vector3 target);
    static Quaternion CameraRotation();
};
