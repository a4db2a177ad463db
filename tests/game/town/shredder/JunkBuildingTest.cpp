/*
 * Wires one building by hand from bare objects and runs it on a stepped clock with a real player,
 * stack and pool. The order is what makes it work: the managers and the player come first, the
 * building is assembled while inactive and then switched on, and the stack is filled while the
 * player stands 8 units off. Moving him into the area starts the taking, and from there the checks
 * follow elapsed time.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "content/items/ItemTemplates.h"
#include "game/framework/pool/PoolManager.h"
#include "game/framework/save/SaveManager.h"
#include "game/gameplay/collectables/CollectableItemsCreator.h"
#include "game/gameplay/player/PlayerStackController.h"
#include "game/gameplay/stack/CollectableStack.h"
#include "game/town/buildings/PlayerInteractionArea.h"
#include "game/town/shredder/JunkBuilding.h"
#include "game/town/shredder/JunkBuildingCollectableItemCollector.h"
#include "game/town/shredder/JunkBuildingTrayController.h"
#include "platform/physics/BoxCollider.h"
#include "support/PlayerScene.h"
#include "support/TestEngine.h"

// The older junk tray takes the accepted items off the stack of the player in its area one a period;
// each jumps onto the tray, drops with its physics on, and the collector below reports its value and
// sends it back to its pool. The tray's parts turn about the world up axis meanwhile.
TEST(JunkBuilding, TakesTheAcceptedItemsOneAPeriodOntoItsTurningTray) {
    TestEngine engine;
    ItemTemplates::RegisterMaterials();
    GameObject::Create("PoolManager").AddComponent<PoolManager>(ItemTemplates::Pools());
    engine.Spawn<SaveManager>("SaveManager");
    PlayerScene::SpawnTuning();
    PlayerScene::SpawnFloor(Vector3(0.0f), Vector3(40.0f, 1.0f, 40.0f));
    GameObject& player = PlayerScene::SpawnPlayer(Vector3(0.0f, 0.0f, -8.0f));

    GameObject& building = GameObject::Create("JunkBuilding");
    // Kept inactive until its children, references and settings are in place, so the building is
    // not switched on half wired.
    building.SetActive(false);
    GameObject& areaObject = GameObject::Create("Area", building.transform());
    BoxCollider& areaBox = areaObject.AddComponent<BoxCollider>();
    areaBox.SetSize(Vector3(2.0f, 2.0f, 2.0f));
    areaBox.SetCenter(Vector3(0.0f, 1.0f, 0.0f));
    areaBox.SetIsTrigger(true);
    GameObject& point = GameObject::Create("MovePoint", building.transform());
    point.transform().SetLocalPosition(Vector3(1.5f, 0.5f, 0.0f));
    GameObject& collectorObject = GameObject::Create("Collector", building.transform());
    collectorObject.transform().SetLocalPosition(Vector3(1.5f, 0.0f, 0.0f));
    BoxCollider& collectorBox = collectorObject.AddComponent<BoxCollider>();
    // The trigger reaches 0.3 above the building's origin and the move point sits at 0.5, straight
    // above it, so an item that has jumped to the point still has to fall to reach the collector.
    collectorBox.SetSize(Vector3(2.0f, 0.6f, 2.0f));
    collectorBox.SetIsTrigger(true);
    std::vector<int> collected;
    collectorObject.AddComponent<JunkBuildingCollectableItemCollector>().ItemCollected = [&](int value) {
        collected.push_back(value);
    };
    GameObject& tray = GameObject::Create("Tray", building.transform());
    JunkBuildingTrayController& turner = building.AddComponent<JunkBuildingTrayController>();
    turner.trayPartsHolder = tray.transform();
    turner.turnSpeed = 90.0f;
    JunkBuilding& junk = building.AddComponent<JunkBuilding>();
    junk.acceptedItemTypes = {CollectableItemType::Dirt};
    junk.playerInteractionArea = areaObject.AddComponent<PlayerInteractionArea>();
    junk.itemGatheringFrequency = 0.2f;
    junk.itemMovePoint = point.transform();
    junk.yMaxPointAmount = 0.5f;
    building.SetActive(true);

    CollectableStack& stack = *player.GetComponent<PlayerStackController>()->CollectableStack();
    stack.SetStackCapacity(10);
    CollectableItemData dirt;
    dirt.itemType = CollectableItemType::Dirt;
    dirt.poolType = Pools::Types::Dirt;
    dirt.value = 1;
    CollectableItemsCreator().CreateItems({dirt, dirt}, stack);
    engine.Step();
    player.transform().SetPosition(areaObject.transform().position());
    PlayerScene::Probe(player).CheckGround();
    engine.Step(2);
    // Both items are counted as soon as the entry is heard, before the first has left the stack.
    EXPECT_EQ(junk.ItemsToTakeCount(), 2);
    // With a period of 0.2 s, one item has gone after 0.25 s and the second after 0.45 s.
    engine.StepSeconds(0.25);
    EXPECT_EQ(stack.ItemCount(), 1) << "one a period";
    engine.StepSeconds(0.2);
    EXPECT_EQ(stack.ItemCount(), 0);
    // The tray has been turning since the building was switched on, so the angle is measured from
    // here and not from zero.
    const float yaw = Math::EulerAngles(tray.transform().rotation()).y;
    engine.StepSeconds(6.0);
    EXPECT_EQ(collected, (std::vector<int>{1, 1}));
    // 540 degrees in 6 s: half a turn on from where it was.
    const float turned = std::fmod(Math::EulerAngles(tray.transform().rotation()).y - yaw + 360.0f, 360.0f);
    // Adding 360 before the remainder keeps the difference positive: from 300 to 120 degrees gives
    // -180 + 360 = 180.
    EXPECT_NEAR(turned, 180.0f, 1.0f);
}
