/*
 * Builds a junk shredder as a subtree of the town out of colliders, renderers and marker points,
 * and wires them to the components that run it. BuildShredderBuilding puts those components on the
 * root first, then passes references to the helpers, which create children and store them in the
 * components' fields. Positions are local to the building's root unless a child hangs from another
 * part. The tank is open at the top with three drums inside, money leaves on its +x side, and the
 * house stands behind.
 */
#include "content/town/ShredderBuildingBuilder.h"

#include "content/shapes/WorldLabel.h"
#include "content/town/ContentParts.h"
#include "content/town/TownBlock.h"
#include "content/tutorials/TutorialIndicators.h"
#include "game/framework/upgrades/UpgradeTarget.h"
#include "game/town/buildings/BuildingGroundCollectableController.h"
#include "game/town/buildings/PlayerInteractionArea.h"
#include "game/town/buildings/PlayerInteractionAreaFillerController.h"
#include "game/town/shredder/MoneyThrower.h"
#include "game/town/shredder/ShredderBuilding.h"
#include "game/town/shredder/ShredderBuildingSaveController.h"
#include "game/town/shredder/ShredderBuildingTankController.h"
#include "platform/engine/GameObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/MeshRenderer.h"

namespace {

using ContentParts::Box;
using ContentParts::Child;

// Between the town's middle and the sales building, back from the road to the dig sites.
const Vector3 buildingPosition(3.0f, 0.0f, -10.0f);

constexpr float tankFloorTop = 0.4f;  // the tank body's origin: its walls rise from here
// With the origin at 0.4, the unstretched walls end at 1.4 above the building's root.
constexpr float tankWallHeight = 1.0f;
constexpr float tankInner = 2.0f;
constexpr float tankWall = 0.1f;
constexpr float rollerRadius = 0.22f;

GameObject& BuildTank(GameObject& building, ShredderBuildingTankController& tank) {
    GameObject& body = Child("Tank", building, Vector3(0.0f, tankFloorTop, 0.0f));
    // The inner width is the clear space, so the walls go outside it: outer is 2.0 + 2 x 0.1 =
    // 2.2, and a wall centred at 1.05 spans 1.0 to 1.1.
    const float outer = tankInner + 2.0f * tankWall;
    const float wallOffset = (tankInner + tankWall) * 0.5f;
    const float wallCentre = tankWallHeight * 0.5f;
    // The floor hangs below the origin, so growing the body upwards stretches only the walls.
    Box(body, Vector3(0.0f, -0.1f, 0.0f), Vector3(outer, 0.2f, outer));
    // The two x walls are only as long as the inner width; the z walls run the full outer width
    // and close the corners without overlapping them.
    Box(body, Vector3(wallOffset, wallCentre, 0.0f), Vector3(tankWall, tankWallHeight, tankInner));
    Box(body, Vector3(-wallOffset, wallCentre, 0.0f), Vector3(tankWall, tankWallHeight, tankInner));
    Box(body, Vector3(0.0f, wallCentre, wallOffset), Vector3(outer, tankWallHeight, tankWall));
    Box(body, Vector3(0.0f, wallCentre, -wallOffset), Vector3(outer, tankWallHeight, tankWall));
    body.AddComponent<MeshRenderer>(Material{"MatShredderTank", {}, ShredderBuildingColours::tank});
    tank.tankTransform = body.transform();
    // As a child of the body this point rises with the walls: 0.4 + 1.3 = 1.7 above the root at
    // scale 1, 0.4 + 2.6 = 3.0 at a vertical scale of 2.
    tank.topPoint = Child("TopPoint", body, Vector3(0.0f, tankWallHeight + 0.3f, 0.0f)).transform();
    // Not under the body: the models must not stretch with it.
    tank.tankJunksHolder = Child("TankJunksHolder", building).transform();

    // Three drums across the tank, each turning about its own x axis.
    GameObject& rollers = Child("Rollers", building, Vector3(0.0f, tankFloorTop + rollerRadius, 0.0f));
    rollers.AddComponent<MeshRenderer>(Material{"MatShredderRollers", {}, ShredderBuildingColours::rollers});
    const char* names[] = {"LeftRoller", "MiddleRoller", "RightRoller"};
    // Paired by index with the names above, so both lists must keep the same order. The pointers
    // let the loop fill the tank controller's own fields.
    Ref<Rigidbody>* bodies[] = {&tank.leftShredderRigidbody, &tank.middleShredderRigidbody,
                                &tank.rightShredderRigidbody};
    for (int i = 0; i < 3; ++i) {
        // The drums sit at z -0.6, 0 and 0.6. With a radius of 0.22 that leaves 0.16 between
        // neighbours and 0.18 to the z walls.
        GameObject& roller = Child(names[i], rollers, Vector3(0.0f, 0.0f, 0.6f * static_cast<float>(i - 1)));
        CapsuleCollider& drum = roller.AddComponent<CapsuleCollider>();
        // Direction 0 lays the capsule along x, the axis the drum turns about.
        drum.SetDirection(0);
        drum.SetRadius(rollerRadius);
        drum.SetHeight(tankInner - 0.1f);
        Rigidbody& rb = roller.AddComponent<Rigidbody>();
        // Kinematic, so junk pressing on a drum or gravity cannot move it; it turns only when code
        // drives it.
        rb.SetIsKinematic(true);
        *bodies[i] = rb;
    }

    GameObject& ground = Child("TankGround", building);
    // The slab fills 0 to 0.2, right up to the underside of the tank's floor, and reaches 2.5 from
    // the centre, 1.4 past the walls' outer faces.
    Box(ground, Vector3(0.0f, 0.1f, 0.0f), Vector3(5.0f, 0.2f, 5.0f), true);
    auto& groundController = ground.AddComponent<BuildingGroundCollectableController>();
    groundController.typeForCheck = CollectableItemType::Junk;
    tank.groundCollectableController = groundController;
    return body;
}

void BuildThrower(GameObject& building, ShredderBuilding& shredder, MoneyThrower& thrower) {
    // Out of the tank's +x side, a little upwards: the money lands a couple of metres away.
    GameObject& spawn = Child("MoneySpawnPoint", building, Vector3(1.4f, 1.6f, 0.0f));
    // The yaw of 90 turns forward from +z to +x, and the negative pitch tilts it up by 30 degrees.
    spawn.transform().SetLocalRotation(Math::Euler(-30.0f, 90.0f, 0.0f));
    thrower.spawnPoint = spawn.transform();
    thrower.throwForceMinMax = Vector2(1.5f, 2.5f);
    thrower.torqueAmountMinMax = Vector2(0.01f, 0.05f);
    thrower.throwingFrequency = 0.1f;
    thrower.moneyActivationDurationAfterThrow = 2.0f;
    thrower.moneyHolder = Child("MoneyHolder", building).transform();
    shredder.moneyThrower = thrower;

    const Vector3 moneyArea(3.3f, 0.0f, 0.0f);
    shredder.moneyCollectionArea =
        ContentParts::PlayerArea("MoneyCollectionArea", building, moneyArea, Vector3(3.0f, 2.0f, 3.0f));
    GameObject& sign = Child("MoneyFullSign", building, moneyArea + Vector3(0.0f, 3.0f, 0.0f));
    TownBlock("FullSign", sign, Vector3(0.0f), Vector3(1.2f, 0.6f, 0.1f), ShredderBuildingColours::fullSign);
    // The label hangs from the sign, so switching the sign on or off takes the text with it.
    ContentParts::WorldLabel("FullLabel", sign, Vector3(0.0f, 0.6f, 0.0f), "FULL", 0.4f,
                             ShredderBuildingColours::fullSign);
    sign.SetActive(false);
    shredder.moneyMaxIndicator = sign;
}

// The pad of the shredder's building panel, listing the shredder's upgrades.
void BuildPad(GameObject& building) {
    PlayerInteractionArea& pad = ContentParts::PlayerArea("UpgradePad", building, Vector3(-3.5f, 0.0f, 2.5f),
                                                          Vector3(2.0f, 2.0f, 2.0f));
    ContentParts::UpgradePad(building, pad, Panel::Type::ShredderBuilding, building.GetComponent<UpgradeTarget>());
}

}  // namespace

void BuildShredderBuilding(GameObject& town) {
    GameObject& building = Child("ShredderBuilding", town, buildingPosition);
    // Must come before BuildPad, which fetches this component from the building to hand it to the
    // pad.
    building.AddComponent<UpgradeTarget>().upgradeTargetID = "ShredderBuilding";
    building.AddComponent<ShredderBuildingSaveController>();
    ShredderBuildingTankController& tank = building.AddComponent<ShredderBuildingTankController>();
    MoneyThrower& thrower = building.AddComponent<MoneyThrower>();
    ShredderBuilding& shredder = building.AddComponent<ShredderBuilding>();
    shredder.buildingID = BuildingID::Shredder;

    shredder.buildingCameraPoint = Child("CameraPoint", building, Vector3(2.0f, 9.0f, -6.0f)).transform();
    {
        // Looking down at the building from where it stands in the town's view.
        const Vector3 view = Vector3(2.0f, 11.0f, -8.0f);
        Transform& point = Child("TutorialCameraPoint", building, view).transform();
        // The direction is target minus eye, (-2, -9.5, 8), aimed at a point 1.5 above the
        // building's origin, just over the tank's rim.
        point.SetLocalRotation(Math::LookRotation(Vector3(0.0f, 1.5f, 0.0f) - view));
        shredder.buildingCameraPointForTutorial = point;
    }
    shredder.buildingTutorialIndicatorPoint =
        Child("TutorialIndicatorPoint", building, Vector3(0.0f, 3.5f, 0.0f)).transform();
    // Shown when its reveal step brings it into play.
    shredder.buildingTutorialIndicatorTemplate = TutorialIndicators::Arrow();

    BuildTank(building, tank);
    tank.junkAmountToShred = 3;
    tank.gatheringFrequency = 0.1f;
    tank.shredderRotationSpeed = 180.0f;
    tank.playerInteractionArea = ContentParts::PlayerArea("JunkDropArea", building, Vector3(0.0f, 0.0f, 2.4f),
                                                          Vector3(2.2f, 2.0f, 1.6f));
    BuildThrower(building, shredder, thrower);
    BuildPad(building);
    // Back beyond the camera of a player at the drop area, so it never hides the tank.
    TownHouse("ShredderHouse", "ShredderRoof", building, -2.0f, 2.0f, -6.5f, -10.0f, 3.5f,
              ShredderBuildingColours::walls, ShredderBuildingColours::roof);
    // z -8.25 is the middle of the house's depth, -6.5 to -10, so moving the house means moving
    // the name too.
    WorldLabel::BuildingName(building, "SHREDDER", Vector3(0.0f, 5.7f, -8.25f));
}
