/*
 * Sets up a small sale point by hand, gives the player three ingots and one junk item, and watches
 * the point's stack frame by frame. The ingots go over one at a time, two fill the stack and are
 * cleared away, and the third stays on it.
 */
#include <gtest/gtest.h>

#include <memory>

#include "game/town/sales/SalesBuildingOld.h"
#include "tests/game/town/sales/SalesScene.h"

TEST(SalesBuildingOld, SellsTheAcceptedItemsOnePerPeriodAndClearsItsFullStack) {
    auto store = KeyValueStore::InMemory();
    SalesScene::SalesRun run(*store);
    const Vector3 place(-10.0f, 0.0f, 10.0f);
    GameObject& point = GameObject::Create("OldSalePoint");
    point.transform().SetPosition(place);
    GameObject& areaObject = GameObject::Create("Area", point.transform());
    BoxCollider& box = areaObject.AddComponent<BoxCollider>();
    box.SetSize(Vector3(2.0f));
    box.SetIsTrigger(true);
    PlayerInteractionArea& area = areaObject.AddComponent<PlayerInteractionArea>();
    CollectableStack& stack = GameObject::Create("Stack", point.transform()).AddComponent<CollectableStack>();
    stack.dimensions = {{VelkStack::StackDimension::Height, 0}};
    stack.SetStackCapacity(2);
    // The building is added while its object is inactive, so the area and the stack are both
    // assigned before it becomes active.
    point.SetActive(false);
    SalesBuildingOld& old = point.AddComponent<SalesBuildingOld>();
    old.interactionAreaForSale = area;
    old.salesStack = stack;
    point.SetActive(true);

    run.GiveIngots(3);
    CollectableItemData junk;
    junk.itemType = CollectableItemType::Junk;
    junk.poolType = Pools::Types::Junk;
    CollectableItemsCreator().CreateItems({junk}, *run.playerStack);
    run.engine.Step();
    run.player->transform().SetPosition(place);
    bool cleared = false;
    for (int frame = 0; frame < 30; ++frame) {
        const int before = stack.ItemCount();
        run.engine.Step();
        EXPECT_LE(stack.ItemCount() - before, 1) << "one item per period";
        // The clearing shows as a drop from 2 to 0 within one step. The counts run 0, 1, 2, 0, 1,
        // so the final count alone would not prove it.
        if (before == 2 && stack.ItemCount() == 0) cleared = true;
    }
    EXPECT_TRUE(cleared) << "a full stack is cleared away";
    EXPECT_EQ(stack.ItemCount(), 1) << "the third ingot waits on a stack with room";
    EXPECT_EQ(run.playerStack->ItemCount(), 1);
    EXPECT_EQ(run.playerStack->GetItemAmountByType(CollectableItemType::Junk), 1) << "junk is not for sale";
}
