#pragma once
#ifdef DIGSITE_DEVELOPER_BUILD
#include "platform/math/Math.h"

class GameObject;
class NavmeshAgentTest;
class ShowPenetration;

// Build index of the navigation test scene, after the game's own scenes.
inline constexpr int navigationTestSceneBuildIndex = 10;

// The developer builds' test scenes, used by `digsite dev` and by tests alike.
class DeveloperScenes {
public:
    DeveloperScenes() = delete;

    // The navigation test scene: a walled floor with a block in the middle (selected, with its bounding
    // box drawer), an alternative ground at one end, the rig's agent on a kinematic body at one corner and its destination (marked by a gizmo) at
    // the far one, under a camera that sees it all.
    static void RegisterNavigationTestScene();
    static inline const Vector3 agentStart{-6.0f, 0.0f, -6.0f};
    static inline const Vector3 destinationPoint{6.0f, 0.0f, 7.0f};

    // The rig of the active navigation test scene, or none.
    static NavmeshAgentTest* NavigationRig();

    // A probe box sunk half into the scene's alternative ground, beside a crate it overlaps, both on the
    // diggable-ground layer, with its ShowPenetration. In the active scene.
    static ShowPenetration& AddPenetrationProbe();
};
#endif
