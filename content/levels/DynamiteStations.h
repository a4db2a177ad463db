#pragma once
#include <vector>

#include "platform/engine/Ref.h"

class DiggableGround;
class DynamiteMechanism;
class GameObject;

// The dynamite stations of the dig sites: a plunger box with its bar, the fuse over two posts, the charge
// at the ground's edge and the offer pad in front; the blast (an effect that shrinks away) stands beside
// them under the level, so it outlives the station it hides.
class DynamiteStations {
public:
    DynamiteStations() = delete;

    // The level's stations, beside their grounds (indices into grounds); none for most levels.
    static void Build(GameObject& levelRoot, int levelID, const std::vector<Ref<DiggableGround>>& grounds);
    // One station with that id beside ground, at the ground's +x edge.
    static DynamiteMechanism& BuildStation(GameObject& levelRoot, int id, DiggableGround& ground);
};
