/*
 * Follows a ground through being dug empty, served by the filler truck and filled again. The tests
 * trigger this with a real dig, the GroundIsEmpty event or the panel's completion call, then read
 * the truck's scale, its interaction area and its soil load as time advances. Scale 0 means the
 * truck is away and 1 that it stands ready.
 */
#include "game/gameplay/ground/DiggableGroundFillController.h"

#include <gtest/gtest.h>

#include "game/gameplay/player/PlayerCharacter.h"
#include "platform/physics/Rigidbody.h"
#include "tests/game/gameplay/ground/GroundLevelScene.h"

namespace {

using GroundLevelScene::firstAreaId;

class GroundFillTest : public ::testing::Test, protected GroundLevelScene::Fixture {
protected:
    // The fixture base is fully built before these members, so the level already exists when the
    // references are bound.
    DiggableGround& ground = Ground(firstAreaId);
    GroundFillerTruck& truck = Truck();

    bool AreaShown() const { return truck.playerInteractionAreaParent->activeSelf(); }
    float TruckScale() const { return truck.transform().localScale().x; }
    void DigEmpty() {
        // Wide and strong enough to take the whole top to the bottom in one dig.
        ground.Dig(Vector3(0.0f), 1000, 10.0f, 0, false);
        engine.StepSeconds(ground.digOperationDuration + 0.05);
    }
    GameObject& Player(Vector3 position) {
        GameObject& player = GameObject::Create("Player");
        // Placed before the collider is added, so it makes no contact at the origin. Being
        // kinematic, it moves only when a test sets its position.
        player.transform().SetPosition(position);
        player.AddComponent<PlayerCharacter>();
        player.AddComponent<Rigidbody>().SetIsKinematic(true);
        player.AddComponent<BoxCollider>().SetSize(Vector3(0.5f));
        return player;
    }
};

TEST_F(GroundFillTest, TruckComesInOnceWhenTheGroundIsDugEmptyWhateverTheControllerToggles) {
    EXPECT_EQ(truck.Ground(), &ground);
    EXPECT_EQ(TruckScale(), 0.0f);
    EXPECT_FALSE(AreaShown()) << "a hidden truck cannot be entered";

    auto* fill = ground.gameObject().GetComponent<DiggableGroundFillController>();
    // Each round must end with a single listener; one left over would raise the count above 1.
    for (int i = 0; i < 3; ++i) {
        fill->SetEnabled(false);
        fill->SetEnabled(true);
    }
    EXPECT_EQ(ground.GroundIsEmpty.Count(), 1);

    // Emptied first, so the 0.5 read after the dig, the height BuildTruck gives the load, must
    // come from a reload.
    truck.soil->SetLocalScale(Vector3(1.0f, 0.0f, 1.0f));
    DigEmpty();
    ASSERT_TRUE(ground.IsGroundEmpty());
    EXPECT_EQ(truck.soil->localScale().y, 0.5f) << "the soil load is back";
    EXPECT_FALSE(AreaShown()) << "shown only once the truck stands";
    engine.StepSeconds(0.5);
    EXPECT_GT(TruckScale(), 0.0f);
    engine.StepSeconds(0.55);
    EXPECT_FLOAT_EQ(TruckScale(), 1.0f);
    EXPECT_TRUE(AreaShown());
}

TEST_F(GroundFillTest, AGroundRestoredEmptyShowsItsTruckAtOnce) {
    ground.GroundIsEmpty.Invoke(true);
    EXPECT_FLOAT_EQ(TruckScale(), 1.0f);
    EXPECT_TRUE(AreaShown());
}

TEST_F(GroundFillTest, PlayerAtTheTruckPaysAndTheTruckTakesTheSoilAway) {
    DigEmpty();
    engine.StepSeconds(1.1);
    ASSERT_TRUE(AreaShown());
    // The truck's area spans x from 3 to 5, so at x = 12 the game panel must stay on top.
    GameObject& player = Player(Vector3(12.0f, 0.0f, 0.0f));
    engine.Step(2);
    EXPECT_EQ(ui->GetTopPanelOrPopupType(), Panel::Type::Game);

    player.transform().SetPosition(truck.transform().position());
    engine.Step(3);
    ASSERT_EQ(ui->GetTopPanelOrPopupType(), Panel::Type::GroundFillerTruck);
    GroundFillerTruckPanel& panel = *ui->groundFillerTruckPanel;
    EXPECT_EQ(panel.Truck(), &truck);
    EXPECT_EQ(panel.Ground(), &ground);

    panel.OnFillTheGroundTransactionCompleted(false);
    EXPECT_EQ(ui->GetTopPanelOrPopupType(), Panel::Type::Game);
    EXPECT_TRUE(ground.IsRefilled());
    EXPECT_EQ(ground.DeformedVertices(), ground.OriginalVertices());
    EXPECT_FALSE(AreaShown());
    // The two exits overlap little or not at all: the soil is gone after about one second, the
    // truck after about two.
    engine.StepSeconds(1.05);
    EXPECT_FLOAT_EQ(truck.soil->localScale().y, 0.0f);
    EXPECT_GT(TruckScale(), 0.5f) << "the truck drives off after the soil";
    engine.StepSeconds(1.05);
    EXPECT_NEAR(TruckScale(), 0.0f, 1e-5f);
}

}  // namespace
