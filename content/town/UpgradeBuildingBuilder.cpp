/*
 * Sets up the place where the player's own upgrades are bought. Build hangs house, drill, camera
 * points and pad under one building object and hands the UpgradeBuilding component references to
 * the parts it works with. The drill's animator runs on a graph that DrillGraph makes once and
 * shares.
 */
#include "content/town/UpgradeBuildingBuilder.h"

#include <memory>

#include "content/shapes/Palette.h"
#include "content/shapes/WorldLabel.h"
#include "content/town/ContentParts.h"
#include "content/town/TownBlock.h"
#include "content/tutorials/TutorialIndicators.h"
#include "game/town/buildings/PlayerInteractionArea.h"
#include "game/town/buildings/UpgradeBuilding.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "platform/engine/GameObject.h"

namespace {

using ContentParts::Child;

constexpr Color roofColour{0.16f, 0.36f, 0.55f};
constexpr Color drillColour{0.72f, 0.74f, 0.78f};

// Idle, and one turn of the drill for each trigger.
std::shared_ptr<const AnimatorController> DrillGraph() {
    // Built on the first call and then shared by every drill, which is why it is const: a change
    // would reach them all.
    static const std::shared_ptr<const AnimatorController> graph = [] {
        auto drill = std::make_shared<AnimatorController>("UpgradeBuildingDrill");
        drill->AddTrigger("drill");
        drill->AddState("Idle", AnimationClip("Idle", 1.0f, true));
        drill->AddState("Drill", AnimationClip("Drill", 0.8f, false));
        drill->defaultState = "Idle";
        drill->AddAnyStateTransition("Drill").When(AnimatorConditionMode::If, "drill");
        // No condition here: exit time 1 lets the turn play to its end before the drill goes back
        // to Idle.
        drill->AddTransition("Drill", "Idle").ExitTime(1.0f);
        return std::shared_ptr<const AnimatorController>(drill);
    }();
    return graph;
}

}  // namespace

void UpgradeBuildingBuilder::Build(GameObject& town) {
    GameObject& building = Child("UpgradeBuilding", town, buildingPosition);
    UpgradeBuilding& upgrade = building.AddComponent<UpgradeBuilding>();
    upgrade.buildingCameraPoint = Child("CameraPoint", building, Vector3(0.0f, 9.0f, 8.0f)).transform();
    // Shown when its reveal step brings it into play (the first dig of the second level).
    {
        const Vector3 view(0.0f, 11.0f, 9.0f);
        Transform& point = Child("TutorialCameraPoint", building, view).transform();
        // The direction is target minus eye, (0, -9.5, -11), so the camera looks down and back
        // towards the house.
        point.SetLocalRotation(Math::LookRotation(Vector3(0.0f, 1.5f, -2.0f) - view));
        upgrade.buildingCameraPointForTutorial = point;
    }
    // Straight above the pad: x and z repeat padOffset, so move both together.
    upgrade.buildingTutorialIndicatorPoint =
        Child("TutorialIndicatorPoint", building, Vector3(0.0f, 2.2f, 3.0f)).transform();
    upgrade.buildingTutorialIndicatorTemplate = TutorialIndicators::Arrow();

    TownHouse("UpgradeHouse", "UpgradeRoof", building, -2.0f, 2.0f, -1.0f, -4.5f, 3.0f,
              Palette::upgradeBuilding, roofColour);
    // z -2.75 is the middle of the house's depth, from -1 to -4.5. The pivot is the foot of the
    // bit, which reaches from 3.6 up to 4.8, above the 3.0 walls.
    GameObject& drill = Child("Drill", building, Vector3(0.0f, 3.6f, -2.75f));
    TownBlock("DrillBit", drill, Vector3(0.0f, 0.6f, 0.0f), Vector3(0.4f, 1.2f, 0.4f), drillColour);
    Animator& animator = drill.AddComponent<Animator>();
    animator.SetController(DrillGraph());
    upgrade.upgradeBuildingAnimator = animator;
    WorldLabel::BuildingName(building, "UPGRADES", Vector3(0.0f, 5.4f, -2.75f));

    PlayerInteractionArea& pad =
        ContentParts::PlayerArea("UpgradePad", building, padOffset, Vector3(2.0f, 2.0f, 2.0f));
    upgrade.upgradeArea = pad;
    // No upgrade target is passed, as this building carries no UpgradeTarget of its own.
    ContentParts::UpgradePad(building, pad, Panel::Type::UpgradeBuilding, nullptr);
}
