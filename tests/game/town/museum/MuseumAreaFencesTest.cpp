#include "game/town/museum/MuseumAreaFences.h"

#include <gtest/gtest.h>

#include "game/framework/events/EventManager.h"
#include "game/framework/events/GameEvents.h"
#include "game/framework/save/SaveManager.h"
#include "platform/engine/GameObject.h"
#include "support/TestEngine.h"

// Closed fences stand until the museum is revealed, the museum's own rails from then on; hidden, a fence
// still hears the reveal, and other buildings' reveals change nothing.
TEST(MuseumAreaFences, EachFenceShowsOnItsSideOfTheMuseumsReveal) {
    for (const bool revealed : {false, true}) {
        SCOPED_TRACE(revealed ? "revealed at start" : "not revealed at start");
        TestEngine engine;
        SaveManager& save = engine.Spawn<SaveManager>("SaveManager");
        if (revealed) save.AddBuildingIDToRevealedBuildings(BuildingID::Museum);
        GameObject& closed = GameObject::Create("Closed");
        closed.AddComponent<MuseumAreaFences>().showOnMuseumReveal = false;
        GameObject& rails = GameObject::Create("Rails");
        rails.AddComponent<MuseumAreaFences>().showOnMuseumReveal = true;
        engine.Step();
        EXPECT_EQ(closed.activeSelf(), !revealed);
        EXPECT_EQ(rails.activeSelf(), revealed);

        EventManager::Get<BuildingRevealed>().Execute(BuildingID::Shredder);
        EXPECT_EQ(closed.activeSelf(), !revealed);
        EventManager::Get<BuildingRevealed>().Execute(BuildingID::Museum);
        EXPECT_FALSE(closed.activeSelf());
        EXPECT_TRUE(rails.activeSelf());
    }
}
