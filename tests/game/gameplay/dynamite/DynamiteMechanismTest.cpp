/*
 * Runs dynamite stations inside a level made by the level manager, from the power-up grant to the
 * dig in the ground. A grant is sent as an event; a station then lowers its plunger, sets off the
 * charge, has its id recorded as used in the level and hides. DigStarts listens for the digs that
 * really begin, which separates a blast that was requested from one the ground accepted. The scene
 * can also start from a saved record, in which case stations already used hide shortly after the
 * start.
 */
#include "game/gameplay/dynamite/DynamiteMechanism.h"

#include <gtest/gtest.h>

#include <vector>

#include "../ground/GroundLevelScene.h"
#include "content/levels/DynamiteStations.h"
#include "game/flow/LevelIDSaveDataEntry.h"
#include "game/framework/events/EventManager.h"
#include "game/framework/events/GameEvents.h"
#include "game/gameplay/dynamite/Dynamite.h"
#include "game/gameplay/dynamite/DynamiteBomber.h"
#include "game/gameplay/powerups/PowerUp.h"
#include "game/gameplay/powerups/PowerUpPanelActivator.h"
#include "platform/render/MeshRenderer.h"

namespace {

using GroundLevelScene::hardness;

// Collects the power of digs begun while it exists, so it has to be created after any dig a test
// wants left out.
struct DigStarts {
    const DiggableGround* only = nullptr;  // none: every ground
    std::vector<float> powers;
    // Declared last, so it disconnects before the list it fills is destroyed.
    ScopedConnection connection = EventManager::Get<DigStarted>().Connect(this, &DigStarts::OnDigStarted);
    void OnDigStarted(DiggableGround& ground, float power) {
        if (!only || only == &ground) powers.push_back(power);
    }
};

// Two grounds with a station each (ids 1 and 2), in level 1; usedIds are stored as the level's record.
class DynamiteScene : public ItemScene::Fixture {
public:
    explicit DynamiteScene(std::vector<int> usedIds = {}) {
        saves = &engine.Spawn<SaveManager>("SaveManager");
        // The record is stored before the level is created, so that the level starts with these
        // ids already used.
        if (!usedIds.empty()) {
            LevelIDSaveDataEntry entry;
            entry.levelID = 1;
            entry.usedDynamiteIds = usedIds;
            saves->GetLevelSaveData() = entry;
        }
        GameObject& holder = GameObject::Create("LevelManager");
        // Kept inactive until the level list is filled, so the manager does not start up with an
        // empty one.
        holder.SetActive(false);
        levels = &holder.AddComponent<LevelManager>();
        levels->moneyGateLevels.push_back({1, Template("Level1", [](GameObject& root) {
                                               root.AddComponent<DigForTreasureLevel>().levelID = 1;
                                               // Id 1 gets Ground4 at z 8 and id 2 gets Ground5 at
                                               // z 16. The tests count on this order when they take
                                               // the first station to be id 1.
                                               for (int id = 1; id <= 2; ++id) {
                                                   DiggableGround& ground = GroundLevelScene::BuildGround(
                                                       root, id == 1 ? "Ground4" : "Ground5", 3 + id,
                                                       Vector3(0.0f, 0.0f, 8.0f * static_cast<float>(id)));
                                                   DynamiteStations::BuildStation(root, id, ground);
                                               }
                                           })});
        holder.SetActive(true);
        levels->CreateDigForTreasureLevel(1);
        // These steps already count towards the time since the level started, which the last test
        // measures.
        engine.Step(4);
    }

    DigForTreasureLevel& Level() { return *levels->CurrentLevel(); }
    std::vector<DynamiteMechanism*> Stations() {
        return Level().gameObject().GetComponentsInChildren<DynamiteMechanism>(true);
    }
    void Grant(PowerUpID id) {
        PowerUp& powerUp = GameObject::Create("PowerUp").AddComponent<PowerUp>();
        powerUp.powerUpID = id;
        EventManager::Get<PowerUpActivated>().Execute(powerUp);
    }

    SaveManager* saves = nullptr;
    LevelManager* levels = nullptr;
};

}  // namespace

TEST(DynamiteStation, ADynamiteGrantBlastsEveryUnusedStationOnceAndTheLevelKeepsItsId) {
    DynamiteScene scene;
    DigStarts digs;
    const std::vector<DynamiteMechanism*> stations = scene.Stations();
    ASSERT_EQ(stations.size(), 2u);

    // A different power-up comes first, to show that stations answer to the id and not to just any
    // grant.
    scene.Grant(PowerUpID::DigPower);
    scene.engine.StepSeconds(1.0);
    for (DynamiteMechanism* station : stations) EXPECT_FALSE(station->IsMechanismActivated());
    EXPECT_TRUE(digs.powers.empty());

    DynamiteBomber& bomber = *stations[0]->dynamiteBomber;
    // Read before the grant, since the plunger bar moves afterwards. It falls 0.5 in half a
    // second, so 0.25 s later it should be 0.25 lower, give or take a frame.
    const float barTop = bomber.bar->position().y;
    scene.Grant(PowerUpID::Dynamite);
    for (DynamiteMechanism* station : stations) {
        EXPECT_TRUE(station->IsMechanismActivated());
        EXPECT_FALSE(station->powerUpPanelActivator->gameObject().activeSelf());
    }
    scene.engine.StepSeconds(0.25);
    EXPECT_NEAR(bomber.bar->position().y, barTop - 0.25f, 0.03f) << "linear, half way";
    EXPECT_TRUE(digs.powers.empty()) << "the charge waits for the plunger";
    // This makes 0.55 s in all, just past the end of the plunger's stroke.
    scene.engine.StepSeconds(0.3);

    EXPECT_EQ(digs.powers, (std::vector<float>{hardness + 10.0f, hardness + 10.0f}));
    for (DynamiteMechanism* station : stations) {
        // The first station's starting height serves for both, as the two grounds stand at the
        // same y.
        EXPECT_NEAR(station->dynamiteBomber->bar->position().y, barTop - 0.5f, 1e-4f);
        EXPECT_TRUE(station->dynamite->blowParticle->activeSelf());
        EXPECT_FALSE(station->dynamite->gameObject().GetComponent<MeshRenderer>()->enabled());
        EXPECT_FALSE(station->gameObject().activeSelf());
        // The dig goes on in the ground after its station has been hidden.
        EXPECT_TRUE(station->diggableGround->IsDigOperationActive());
    }
    EXPECT_TRUE(scene.Level().IsDynamiteUsed(1));
    EXPECT_TRUE(scene.Level().IsDynamiteUsed(2));

    scene.Grant(PowerUpID::Dynamite);  // a hidden, used station hears nothing
    scene.engine.StepSeconds(1.0);
    EXPECT_EQ(digs.powers.size(), 2u);
}

TEST(DynamiteStation, ABlastRefusedWhileAnotherDigSettlesDigsOnceItHasSettled) {
    DynamiteScene scene;
    DynamiteMechanism& station = *scene.Stations()[0];
    DiggableGround& ground = *station.diggableGround;
    // Long enough for the first dig to outlast the station's own half-second sequence and still be
    // running at the checks 1 s later.
    ground.digOperationDuration = 2.0f;
    ASSERT_TRUE(
        ground.Dig(ground.transform().position() + Vector3(1.0f, 0.0f, 1.0f), hardness + 4, 0.0f, 0, false));

    DigStarts digs;
    // The grant sets off the other station too, and its ground is free to dig, so its blast must
    // not be counted here.
    digs.only = &ground;
    scene.Grant(PowerUpID::Dynamite);
    scene.engine.StepSeconds(1.0);  // parts done, the ground still settling the first dig
    EXPECT_TRUE(digs.powers.empty());
    // The id is recorded once the dig is accepted, not when the plunger lands; until then the
    // station stays active with its blast pending.
    EXPECT_FALSE(scene.Level().IsDynamiteUsed(1));
    EXPECT_TRUE(station.gameObject().activeSelf());

    // 2.1 s after the first dig began, its 2 s are over and the waiting blast goes through with
    // its full power.
    scene.engine.StepSeconds(1.1);
    EXPECT_EQ(digs.powers, std::vector<float>{hardness + 10.0f});
    EXPECT_TRUE(station.IsBlastDone());
    EXPECT_TRUE(scene.Level().IsDynamiteUsed(1));
    EXPECT_FALSE(station.gameObject().activeSelf());
}

TEST(DynamiteStation, AUsedStationShowsForHalfASecondOfTheStartThenHides) {
    DynamiteScene scene({2});
    const std::vector<DynamiteMechanism*> stations = scene.Stations();
    ASSERT_EQ(stations.size(), 2u);
    scene.engine.StepSeconds(0.35);  // 0.4 s since the level started
    EXPECT_TRUE(stations[1]->gameObject().activeSelf());
    // Roughly 0.55 s since the start, past the half second. The unused station stays as it was.
    scene.engine.StepSeconds(0.15);
    EXPECT_TRUE(stations[0]->gameObject().activeSelf());
    EXPECT_FALSE(stations[1]->gameObject().activeSelf());

    DigStarts digs;
    scene.Grant(PowerUpID::Dynamite);
    scene.engine.StepSeconds(1.0);
    EXPECT_EQ(digs.powers.size(), 1u) << "only the unused station blasts";
}
