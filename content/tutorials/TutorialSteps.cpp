/*
 * Creates the tutorial steps under one root and sets where each points and where the camera goes
 * to show it. Build makes every step inactive, fills in its settings and wakes them all at the
 * end, in the order they were made. Steps with an indicator look up their target by tutorial ID in
 * IndicatorTargets and derive both the arrow's point and the camera's place from it; plain steps
 * get only their ID. Targets in the level move with the level origin, while those in the town are
 * fixed.
 */
#include "content/tutorials/TutorialSteps.h"

#include <string>

#include "content/levels/DigSiteLevels.h"
#include "content/levels/LevelGates.h"
#include "content/tutorials/TutorialIndicators.h"
#include "game/ui/tutorials/CollectMoneyTutorial.h"
#include "game/ui/tutorials/CollectSoilTutorial.h"
#include "game/ui/tutorials/DropDirtToSellTruckTutorial.h"
#include "game/ui/tutorials/IndicateRemainingSoilsTutorial.h"
#include "game/ui/tutorials/JunkCapacityReachedTutorial.h"
#include "game/ui/tutorials/MuseumCollectMoneyTutorial.h"
#include "game/ui/tutorials/ReleaseToDigTutorial.h"
#include "game/ui/tutorials/ShredderBuildingRevealTutorial.h"
#include "game/ui/tutorials/SiftingBuildingRevealTutorial.h"
#include "game/ui/tutorials/SkinShopBuildingRevealTutorial.h"
#include "game/ui/tutorials/TutorialWithIndicatorHelper.h"
#include "game/ui/tutorials/UnlockGateWithKeyTutorial.h"
#include "game/ui/tutorials/UnlockGateWithMoneyTutorial.h"
#include "game/ui/tutorials/UpgradeShovelTutorial.h"
#include "platform/engine/GameObject.h"

namespace {

// Where the town's builders put what the steps point at (town space = world: the town stands at the
// origin). TutorialStepsTest checks each against the built town and levels.
const Vector3 saleArea(14.0f, 0.0f, -4.0f);
const Vector3 shredderDropArea(3.0f, 0.0f, -7.6f);
// The museum's position and yaw must match the placed building, because the cash desk is given in
// the museum's own space and is turned and moved by them.
const Vector3 museumPosition(25.0f, 0.0f, -3.0f);
const Vector3 museumCashDeskArea(5.0f, 0.0f, 0.9f);  // in the museum's space
constexpr float museumYaw = -90.0f;
// In front of the lock, on the side the player comes from.
const Vector3 gateLockFront(0.0f, 0.0f, -1.0f);

// The following camera's view: high behind the player, looking back toward the town.
const Vector3 followOffset(0.0f, 12.0f, 9.5f);
// Degrees: 42 down, and turned to face -Z, since the camera stands on the target's +Z side. From
// 12 up, the centre of the view meets the ground about 13.3 ahead, some 3.8 past a target that
// lies 9.5 away.
constexpr float followPitch = 42.0f;
constexpr float followHeading = 180.0f;

// Being inactive, the object lets components be added and filled in without waking; Build
// activates it later.
GameObject& StepObject(Transform& root, const std::string& name) {
    GameObject& object = GameObject::Create(name, root);
    object.SetActive(false);  // woken once its settings are in
    return object;
}

// Finds the first row with this ID. An ID without a row gets the level's origin, so a new
// indicator step also needs a row in IndicatorTargets to point at the right place.
Vector3 TargetOf(TutorialID id, Vector3 levelOrigin) {
    for (const TutorialSteps::Point& point : TutorialSteps::IndicatorTargets(levelOrigin))
        if (point.id == id) return point.target;
    return levelOrigin;
}

// T must have tutorialID, indicatorTemplate, indicatorPoint and cameraPoint. The last two are
// child transforms rather than plain positions, so they live as long as the step does.
template <class T>
T& IndicatorStep(Transform& root, const std::string& name, TutorialID id, Vector3 levelOrigin) {
    GameObject& object = StepObject(root, name);
    object.AddComponent<TutorialWithIndicatorHelper>();
    T& step = object.AddComponent<T>();
    step.tutorialID = id;
    step.indicatorTemplate = TutorialIndicators::Arrow();
    const Vector3 target = TargetOf(id, levelOrigin);
    GameObject& indicator = GameObject::Create("IndicatorPoint", object.transform());
    // Set in world space, as the targets are. The arrow's tip is its origin, so indicatorHeight is
    // the gap between the tip and the target.
    indicator.transform().SetPosition(target + Vector3(0.0f, TutorialSteps::indicatorHeight, 0.0f));
    step.indicatorPoint = indicator.transform();
    GameObject& view = GameObject::Create("CameraPoint", object.transform());
    view.transform().SetPosition(TutorialSteps::CameraPositionFor(target));
    view.transform().SetRotation(TutorialSteps::CameraRotation());
    step.cameraPoint = view.transform();
    return step;
}

// For steps that point at nothing: T needs only tutorialID. The step is returned so that the
// caller can add settings of its own before it wakes.
template <class T>
T& PlainStep(Transform& root, const std::string& name, TutorialID id) {
    T& step = StepObject(root, name).AddComponent<T>();
    step.tutorialID = id;
    return step;
}

}  // namespace

// World positions for one level origin, worked out anew on each call. It relies on there being at
// least one level, and on the first level having at least one ground.
std::vector<TutorialSteps::Point> TutorialSteps::IndicatorTargets(Vector3 levelOrigin) {
    const DigSiteLevel& first = DigSiteLevels::All().front();
    const Vector3 firstGround = levelOrigin + first.grounds.front().centre;
    // Turned first, then moved: a yaw of -90 takes (5, 0, 0.9) to (-0.9, 0, 5), and adding the
    // museum's position gives (24.1, 0, 2).
    const Vector3 museumDesk = museumPosition + Math::Euler(Vector3(0.0f, museumYaw, 0.0f)) * museumCashDeskArea;
    const Vector3 gate = levelOrigin + LevelGates::gatePosition + gateLockFront;
    // One row per ID, not per step: selling dirt and collecting the money share the sale area, and
    // both gate steps use the single UnlockGate row.
    return {
        {TutorialID::CollectSoil, firstGround},
        {TutorialID::DropDirtToSell, saleArea},
        {TutorialID::CollectMoney, saleArea},
        {TutorialID::UnlockGate, gate},
        {TutorialID::MuseumCollectMoney, museumDesk},
        {TutorialID::JunkCapacityReached, shredderDropArea},
    };
}

// The same offset for every target, which is why CameraRotation needs no target: the view differs
// only in place.
Vector3 TutorialSteps::CameraPositionFor(Vector3 target) {
    return target + followOffset;
}

Quaternion TutorialSteps::CameraRotation() {
    return Math::Euler(Vector3(followPitch, followHeading, 0.0f));
}

// Call it once the level's origin is known; the points are fixed here and don't follow a level
// that moves later.
void TutorialSteps::Build(Vector3 levelOrigin) {
    GameObject& rootObject = GameObject::Create("TutorialSteps");
    Transform& root = rootObject.transform();
    std::vector<GameObject*> steps;

    steps.push_back(
        &IndicatorStep<CollectSoilTutorial>(root, "CollectSoil", TutorialID::CollectSoil, levelOrigin).gameObject());
    steps.push_back(&PlainStep<ReleaseToDigTutorial>(root, "ReleaseToDig", TutorialID::ReleaseToDig).gameObject());
    steps.push_back(
        &PlainStep<IndicateRemainingSoilsTutorial>(root, "IndicateSoils", TutorialID::IndicateSoils).gameObject());
    steps.push_back(&IndicatorStep<DropDirtToSellTruckTutorial>(root, "DropDirtToSell", TutorialID::DropDirtToSell,
                                                                 levelOrigin)
                         .gameObject());
    steps.push_back(
        &PlainStep<SiftingBuildingRevealTutorial>(root, "SiftingReveal", TutorialID::SiftingReveal).gameObject());
    steps.push_back(
        &IndicatorStep<CollectMoneyTutorial>(root, "CollectMoney", TutorialID::CollectMoney, levelOrigin)
             .gameObject());
    // The money step and the key step carry the same ID, so they share a target and differ only in
    // their type.
    steps.push_back(&IndicatorStep<UnlockGateWithMoneyTutorial>(root, "UnlockGateWithMoney", TutorialID::UnlockGate,
                                                                 levelOrigin)
                         .gameObject());
    steps.push_back(&IndicatorStep<UnlockGateWithKeyTutorial>(root, "UnlockGateWithKey", TutorialID::UnlockGate,
                                                               levelOrigin)
                         .gameObject());
    steps.push_back(
        &PlainStep<ShredderBuildingRevealTutorial>(root, "ShredderReveal", TutorialID::ShredderReveal).gameObject());
    // Held by reference because it has one more setting, which must be in before the last loop
    // wakes the step.
    UpgradeShovelTutorial& upgrade = PlainStep<UpgradeShovelTutorial>(root, "UpgradeShovel", TutorialID::UpgradeShovel);
    upgrade.upgradeBuildingRevealLevel = upgradeBuildingRevealLevel;
    steps.push_back(&upgrade.gameObject());
    steps.push_back(
        &PlainStep<SkinShopBuildingRevealTutorial>(root, "SkinShopReveal", TutorialID::SkinShopReveal).gameObject());
    steps.push_back(&IndicatorStep<JunkCapacityReachedTutorial>(root, "JunkCapacityReached",
                                                                 TutorialID::JunkCapacityReached, levelOrigin)
                         .gameObject());
    steps.push_back(&IndicatorStep<MuseumCollectMoneyTutorial>(root, "MuseumCollectMoney",
                                                                TutorialID::MuseumCollectMoney, levelOrigin)
                         .gameObject());
    // A second pass, so that every step exists with its settings in before the first one wakes.
    for (GameObject* step : steps) step->SetActive(true);
}
