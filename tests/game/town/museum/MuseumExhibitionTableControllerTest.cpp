#include "game/town/museum/MuseumExhibitionTableController.h"

#include <gtest/gtest.h>

#include <vector>

#include "game/town/museum/ExhibitionTable.h"
#include "game/town/museum/MuseumSignboardController.h"
#include "game/town/museum/TreasureReplica.h"
#include "game/town/museum/TreasureSlot.h"
#include "platform/ui/Text.h"
#include "tests/game/town/museum/MuseumScene.h"

namespace {

using MuseumScene::Collected;
using MuseumScene::Fixture;

// Per table, the ids of the replicas on its slots in slot order (None for an empty slot).
std::vector<std::vector<TreasureID>> Layout(const MuseumExhibitionTableController& exhibition) {
    std::vector<std::vector<TreasureID>> tables;
    for (const Ref<ExhibitionTable>& table : exhibition.ExhibitionTables()) {
        std::vector<TreasureID> slots;
        for (const Ref<TreasureSlot>& slot : table->treasureSlots) {
            const TreasureReplica* replica = slot->gameObject().GetComponentInChildren<TreasureReplica>();
            slots.push_back(replica ? replica->TreasureID() : TreasureID::None);
        }
        tables.push_back(slots);
    }
    return tables;
}

int ActiveObstacles(const MuseumExhibitionTableController& exhibition) {
    int active = 0;
    for (const Ref<GameObject>& obstacle : exhibition.museumObstaclesThatIntersectExhibitionTables)
        active += obstacle->activeSelf() ? 1 : 0;
    return active;
}

struct Presentations {
    int completed = 0;
    int refreshes = 0;
    void OnCompleted() { ++completed; }
    void OnRefresh() { ++refreshes; }
    ScopedConnection completedConnection =
        EventManager::Get<TreasureDisplaySequenceCompleted>().Connect(this, &Presentations::OnCompleted);
    ScopedConnection refreshConnection =
        EventManager::Get<RefreshNavmeshSurface>().Connect(this, &Presentations::OnRefresh);
};

void Send(TreasureID id, bool first) {
    EventManager::Get<TreasureSentToMuseum>().Execute(id, first);
}

}  // namespace

// At start the tables are rebuilt from the collected treasures in their order, four to a table: five
// give a full table and one holding a single replica, and each table took its obstacle's place.
TEST(MuseumExhibitionTableController, StartLaysTheCollectedTreasuresOutFourToATable) {
    Fixture scene(Collected(5));
    const TreasureID none = TreasureID::None;
    EXPECT_EQ(Layout(*scene.exhibition),
              (std::vector<std::vector<TreasureID>>{{TreasureID::YellowAmphora, TreasureID::PlagueMask,
                                                     TreasureID::DragonSkull, TreasureID::HumanBust1},
                                                    {TreasureID::WarHorn, none, none, none}}));
    const int places =
        static_cast<int>(scene.exhibition->museumObstaclesThatIntersectExhibitionTables.size());
    EXPECT_EQ(ActiveObstacles(*scene.exhibition), places - 2);
    EXPECT_FALSE(scene.exhibition->museumObstaclesThatIntersectExhibitionTables[0]->activeSelf());
    EXPECT_FALSE(scene.exhibition->museumObstaclesThatIntersectExhibitionTables[1]->activeSelf());
}

// Without any collected treasure there is no table, and so no visitor comes.
TEST(MuseumExhibitionTableController, NoTreasureNoTableNoVisitor) {
    Fixture scene;
    EXPECT_EQ(scene.exhibition->ExhibitionTableCount(), 0);
    scene.engine.StepSeconds(20.0);
    EXPECT_TRUE(scene.museum->EntranceQueue().empty());
}

// A sent treasure is presented: its replica grows on the next free slot 1.25 s after the send (a new
// table when the last is full, asking for the navigation mesh again), and the presentation ends after the
// camera's flight and its wait; the player's first own treasure goes on to the signboard's new price.
TEST(MuseumExhibitionTableController, ASentTreasureGrowsOnTheNextSlotAndThePresentationEnds) {
    Fixture scene(Collected(4));
    Presentations events;
    scene.save->AddTreasureIDToCollectedTreasures(TreasureID::Crown);
    Send(TreasureID::Crown, false);
    EXPECT_EQ(scene.exhibition->ExhibitionTableCount(), 2);
    EXPECT_EQ(events.refreshes, 1);
    scene.engine.StepSeconds(1.2);
    EXPECT_EQ(Layout(*scene.exhibition)[1][0], TreasureID::None) << "not before 1.25 s";
    scene.engine.StepSeconds(0.1);
    EXPECT_EQ(Layout(*scene.exhibition)[1][0], TreasureID::Crown);
    EXPECT_EQ(events.completed, 0);
    scene.engine.StepSeconds(1.8);  // 1 s flight, 2 s on the tables
    EXPECT_EQ(events.completed, 1);

    // Sent again before the first one's replica is there, the next one takes the next slot.
    Send(TreasureID::Sword, true);
    Send(TreasureID::Ufo, false);
    scene.engine.StepSeconds(1.5);
    EXPECT_EQ(Layout(*scene.exhibition)[1][1], TreasureID::Sword);
    EXPECT_EQ(Layout(*scene.exhibition)[1][2], TreasureID::Ufo);
    scene.engine.StepSeconds(3.0);
    const Text& price = *scene.museum->museumSignboardController->priceText;
    EXPECT_EQ(price.text, "$" + std::to_string(scene.museum->TicketPrice()));
    EXPECT_EQ(events.completed, 3);
}

// With as many tables as obstacles and every slot taken, a sent treasure is not shown and its
// presentation ends after 0.1 s.
TEST(MuseumExhibitionTableController, AFullExhibitionEndsThePresentationAtOnce) {
    Fixture scene(Collected(16));
    Presentations events;
    ASSERT_EQ(scene.exhibition->ExhibitionTableCount(), 4);
    ASSERT_EQ(ActiveObstacles(*scene.exhibition), 0);
    Send(TreasureID::Crown, false);
    scene.engine.StepSeconds(0.05);
    EXPECT_EQ(events.completed, 0);
    scene.engine.StepSeconds(0.1);
    EXPECT_EQ(events.completed, 1);
    scene.engine.StepSeconds(2.0);
    EXPECT_EQ(scene.exhibition->ExhibitionTableCount(), 4);
    EXPECT_EQ(events.completed, 1);
}

// A collected id the registry has no replica for leaves its slot empty with a warning, and the next
// treasure is shown after it.
TEST(MuseumExhibitionTableController, AnIdWithoutAReplicaLeavesItsSlotEmpty) {
    std::vector<TreasureAndTreasureReplicaEntry> registry = TreasureTemplates::Registry();
    std::erase_if(registry, [](const auto& row) { return row.treasureID == TreasureID::PlagueMask; });
    Fixture scene(Collected(3), registry);
    EXPECT_EQ(Layout(*scene.exhibition)[0],
              (std::vector<TreasureID>{TreasureID::YellowAmphora, TreasureID::DragonSkull, TreasureID::None,
                                       TreasureID::None}));
    EXPECT_TRUE(scene.engine.log().Contains("no replica of PlagueMask"));
}
