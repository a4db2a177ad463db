#include <gtest/gtest.h>

#include <vector>

#include "game/town/TownController.h"
#include "game/town/buildings/Building.h"
#include "game/ui/tutorials/ShredderBuildingRevealTutorial.h"
#include "game/ui/tutorials/SiftingBuildingRevealTutorial.h"
#include "game/ui/tutorials/SkinShopBuildingRevealTutorial.h"
#include "game/ui/tutorials/UnlockGateWithKeyTutorial.h"
#include "game/ui/tutorials/UnlockGateWithMoneyTutorial.h"
#include "game/ui/tutorials/UpgradeShovelTutorial.h"
#include "platform/engine/Time.h"
#include "support/StepsScene.h"
#include "support/TutorialStep.h"

namespace {

struct Reveals {
    std::vector<BuildingID> revealed;
    int saves = 0;
    void OnRevealed(BuildingID id) { revealed.push_back(id); }
    void OnSave() { ++saves; }
};

// A town of one building per kind the steps reveal, each with a building tutorial that ends 2 s after
// it starts (no camera point: timed from the start).
GameObject& MakeTown() {
    return Instantiate(Template("Town", [](GameObject& root) {
        root.AddComponent<TownController>().initialBuildings = {BuildingID::Sale};
        for (BuildingID id : {BuildingID::Sale, BuildingID::Upgrade, BuildingID::Sifting, BuildingID::Shredder,
                              BuildingID::SkinShop}) {
            GameObject& object = GameObject::Create(std::string(NameOf(id).value_or("?")), root.transform());
            Building& building = object.AddComponent<Building>();
            building.buildingID = id;
            building.buildingTutorialIndicatorTemplate = Template("BuildingArrow", [](GameObject&) {});
            building.tutorialWaitingDuration = 2.0f;
        }
    }));
}

Building& BuildingOf(BuildingID id) {
    return *TownController::Instance->GetBuildingByBuildingID(id, 0);
}

bool JunkArrowShown(const StepsScene& scene) {
    return scene.gamePanel->junkArrowIndicator && scene.gamePanel->junkArrowIndicator->activeSelf();
}

struct TownScene : StepsScene {
    explicit TownScene(int levelCounter = 1, bool keyGates = false) : StepsScene(keyGates, levelCounter) {
        MakeTown();
        engine.StepSeconds(0.2);  // the town hides what is not revealed
    }
    Reveals reveals;
    ScopedConnection revealConnection =
        EventManager::Get<BuildingRevealed>().Connect(&reveals, &Reveals::OnRevealed);
    ScopedConnection saveConnection = EventManager::Get<::Save>().Connect(&reveals, &Reveals::OnSave);
};

}  // namespace

// A dig below the reveal level does nothing; the first dig at or above it completes the step at once and
// reveals the upgrade building 1.5 s of real time later, whose tutorial ends the step.
TEST(UpgradeShovelTutorial, TheFirstDigFromItsLevelOnRevealsTheUpgradeBuilding) {
    for (int level : {1, 2, 3}) {
        TownScene scene(level);
        UpgradeShovelTutorial& step = scene.Place<UpgradeShovelTutorial>(TutorialID::UpgradeShovel);
        step.upgradeBuildingRevealLevel = 2;
        scene.engine.Step();
        StepsScene::Raise<::Dig>();
        const bool due = level >= 2;
        EXPECT_EQ(scene.save->IsTutorialCompleted(TutorialID::UpgradeShovel), due) << level;
        StepsScene::Raise<::Dig>();
        Time::SetTimeScale(0.0f);  // real time
        scene.engine.StepSeconds(1.4);
        EXPECT_TRUE(scene.reveals.revealed.empty()) << level;
        scene.engine.StepSeconds(0.2);
        Time::SetTimeScale(1.0f);
        EXPECT_EQ(scene.reveals.revealed, due ? std::vector<BuildingID>{BuildingID::Upgrade} : std::vector<BuildingID>{})
            << level;
        EXPECT_EQ(scene.events.Started(&step), due ? 1 : 0) << level;
        EXPECT_EQ(BuildingOf(BuildingID::Upgrade).gameObject().activeSelf(), due) << level;
        EXPECT_EQ(scene.manager->IsAnyTutorialActive(), due) << level;
        scene.engine.StepSeconds(2.1);
        EXPECT_EQ(scene.events.Ended(&step), due ? 1 : 0) << level;
        EXPECT_FALSE(scene.manager->IsAnyTutorialActive()) << level;
    }
}

// The truck's first departure completes the sifting step and reveals the building 2 s later; later
// departures do nothing.
TEST(SiftingBuildingRevealTutorial, TheTrucksFirstDepartureRevealsTheSiftingBuilding) {
    TownScene scene;
    SiftingBuildingRevealTutorial& step = scene.Place<SiftingBuildingRevealTutorial>(TutorialID::SiftingReveal);
    scene.engine.Step();
    StepsScene::Raise<SalesTruckStartToMove>();
    EXPECT_TRUE(scene.save->IsTutorialCompleted(TutorialID::SiftingReveal));
    scene.engine.StepSeconds(1.0);
    StepsScene::Raise<SalesTruckStartToMove>();
    scene.engine.StepSeconds(1.1);
    EXPECT_EQ(scene.reveals.revealed, std::vector<BuildingID>{BuildingID::Sifting});
    EXPECT_EQ(scene.events.Started(&step), 1);
    EXPECT_GE(scene.reveals.saves, 1) << "a reveal requests a save";
    scene.engine.StepSeconds(3.0);
    EXPECT_EQ(scene.reveals.revealed.size(), 1u);
    EXPECT_EQ(scene.events.Ended(&step), 1);
}

// Junk picked up twice in quick succession triggers the shredder step once: started at once, completed
// and the shredder revealed 0.25 s later with the junk icon pulsing and its arrow shown until the
// shredder's tutorial ends; another step's end leaves them on.
TEST(ShredderBuildingRevealTutorial, TheFirstJunkRevealsTheShredderOnce) {
    TownScene scene;
    ShredderBuildingRevealTutorial& step = scene.Place<ShredderBuildingRevealTutorial>(TutorialID::ShredderReveal);
    scene.engine.Step();
    StepsScene::Raise<JunkCollected>();
    scene.engine.StepSeconds(0.1);
    StepsScene::Raise<JunkCollected>();
    EXPECT_EQ(scene.events.Started(&step), 1);
    EXPECT_FALSE(scene.save->IsTutorialCompleted(TutorialID::ShredderReveal));
    scene.engine.StepSeconds(0.2);
    EXPECT_TRUE(scene.save->IsTutorialCompleted(TutorialID::ShredderReveal));
    EXPECT_EQ(scene.reveals.revealed, std::vector<BuildingID>{BuildingID::Shredder});
    EXPECT_EQ(scene.events.Started(&step), 1) << "the reveal raises no second start";
    EXPECT_TRUE(JunkArrowShown(scene));

    EventManager::Get<TutorialEnded>().Execute(nullptr);
    EXPECT_TRUE(JunkArrowShown(scene)) << "another end";
    scene.engine.StepSeconds(2.1);
    EXPECT_EQ(scene.events.Ended(&step), 1);
    EXPECT_FALSE(JunkArrowShown(scene));
    EXPECT_FALSE(scene.manager->IsAnyTutorialActive());
}

// The skin shop step: a save loaded past the first level counter with the shop hidden shows it silently
// once the town is there (made after the step started); arriving at level counter 2 shows it silently
// 0.5 s later and saves; at 4 the shop's building tutorial runs for the step; at 3 nothing.
TEST(SkinShopBuildingRevealTutorial, RevealsTheShopSilentlyAndRunsItsTutorialAtLevelFour) {
    {
        StepsScene scene(false, 3);
        Reveals reveals;
        ScopedConnection connection = EventManager::Get<BuildingRevealed>().Connect(&reveals, &Reveals::OnRevealed);
        scene.Place<SkinShopBuildingRevealTutorial>(TutorialID::SkinShopReveal);
        scene.engine.StepSeconds(0.5);  // no town yet: the step waits for it
        MakeTown();
        scene.engine.StepSeconds(0.3);
        EXPECT_TRUE(scene.save->IsBuildingRevealed(BuildingID::SkinShop));
        EXPECT_TRUE(BuildingOf(BuildingID::SkinShop).gameObject().activeSelf());
        EXPECT_TRUE(reveals.revealed.empty()) << "silently";
        EXPECT_TRUE(scene.events.started.empty());
    }
    for (int arrival : {2, 3, 4}) {
        TownScene scene(arrival);
        scene.save->AddBuildingIDToRevealedBuildings(BuildingID::SkinShop);  // no start-up reveal in the way
        SkinShopBuildingRevealTutorial& step = scene.Place<SkinShopBuildingRevealTutorial>(TutorialID::SkinShopReveal);
        scene.engine.Step();
        scene.save->state.revealedBuildings.clear();
        BuildingOf(BuildingID::SkinShop).gameObject().SetActive(false);
        const int savesBefore = scene.reveals.saves;
        StepsScene::Raise<LevelTransitionCompleted>();
        scene.engine.StepSeconds(0.6);
        EXPECT_EQ(scene.save->IsBuildingRevealed(BuildingID::SkinShop), arrival == 2) << arrival;
        EXPECT_EQ(BuildingOf(BuildingID::SkinShop).gameObject().activeSelf(), arrival == 2) << arrival;
        EXPECT_EQ(scene.reveals.saves > savesBefore, arrival == 2) << arrival;
        EXPECT_EQ(scene.events.Started(&step), arrival == 4 ? 1 : 0) << arrival;
        EXPECT_EQ(BuildingOf(BuildingID::SkinShop).IsBuildingTutorialActive(), arrival == 4) << arrival;
        scene.engine.StepSeconds(2.0);
        EXPECT_EQ(scene.events.Ended(&step), arrival == 4 ? 1 : 0) << arrival;
        EXPECT_FALSE(scene.save->IsTutorialCompleted(TutorialID::SkinShopReveal)) << "never completed";
    }
}

// Exactly one gate step stays, by the save's gate mode; the other removes itself, and the key step hears
// no key under money gates.
TEST(UnlockGateTutorial, OnlyTheStepOfTheSavesGateModeStays) {
    for (bool keyGates : {false, true}) {
        StepsScene scene(keyGates);
        const Ref<UnlockGateWithMoneyTutorial> money(scene.Place<UnlockGateWithMoneyTutorial>(TutorialID::UnlockGate));
        const Ref<UnlockGateWithKeyTutorial> key(scene.Place<UnlockGateWithKeyTutorial>(TutorialID::UnlockGate));
        scene.engine.StepSeconds(0.1);
        EXPECT_EQ(static_cast<bool>(money), !keyGates) << keyGates;
        EXPECT_EQ(static_cast<bool>(key), keyGates) << keyGates;
        StepsScene::Raise<GateKeyCollected>();
        EXPECT_EQ(scene.save->GetTutorialGateKeyAmount(), keyGates ? 1 : 0) << keyGates;
    }
}

// Money gates: each collection of the truck's money schedules a start 2 s of real time later (two within
// the 2 s show it twice); one that comes due after the step completed and went does nothing.
TEST(UnlockGateWithMoneyTutorial, EachMoneyCollectionSchedulesAStart) {
    {
    StepsScene scene;
    UnlockGateWithMoneyTutorial& step = scene.Place<UnlockGateWithMoneyTutorial>(TutorialID::UnlockGate);
    scene.engine.Step();
    StepsScene::Raise<SalesTruckMoneyCollected>();
    scene.engine.StepSeconds(0.5);
    StepsScene::Raise<SalesTruckMoneyCollected>();
    scene.engine.StepSeconds(1.6);
    EXPECT_EQ(scene.events.Started(&step), 1);
    StepsScene::Raise<FingerDown>();  // ends the first showing: completed, gone 0.1 s later
    EXPECT_TRUE(scene.save->IsTutorialCompleted(TutorialID::UnlockGate));
    scene.engine.StepSeconds(1.0);
    EXPECT_EQ(scene.events.started.size(), 1u) << "the second start came due after the step went";
    EXPECT_FALSE(scene.manager->IsAnyTutorialActive());
    }
    StepsScene twice;
    UnlockGateWithMoneyTutorial& again = twice.Place<UnlockGateWithMoneyTutorial>(TutorialID::UnlockGate);
    twice.engine.Step();
    StepsScene::Raise<SalesTruckMoneyCollected>();
    twice.engine.StepSeconds(0.5);
    StepsScene::Raise<SalesTruckMoneyCollected>();
    twice.engine.StepSeconds(2.1);
    EXPECT_EQ(twice.events.Started(&again), 2);
}

// Key gates: keys 1 and 3 each bring a showing, key 2 none; the 1st key's showing leaves the step idle,
// the 3rd's completes it.
TEST(UnlockGateWithKeyTutorial, TheFirstAndTheThirdKeyBringAShowing) {
    StepsScene scene(true);
    UnlockGateWithKeyTutorial& step = scene.Place<UnlockGateWithKeyTutorial>(TutorialID::UnlockGate);
    const Ref<UnlockGateWithKeyTutorial> alive(step);
    scene.engine.Step();
    StepsScene::Raise<GateKeyCollected>();
    scene.engine.StepSeconds(0.4);
    EXPECT_TRUE(scene.events.started.empty()) << "0.5 s after the key";
    scene.engine.StepSeconds(0.2);
    EXPECT_EQ(scene.events.Started(&step), 1);
    StepsScene::Raise<FingerDown>();
    EXPECT_EQ(scene.events.Ended(&step), 1);
    EXPECT_FALSE(scene.save->IsTutorialCompleted(TutorialID::UnlockGate));
    EXPECT_FALSE(step.IsTutorialStarted()) << "idle again";

    StepsScene::Raise<GateKeyCollected>();
    scene.engine.StepSeconds(1.0);
    EXPECT_EQ(scene.events.Started(&step), 1) << "no showing at the second key";
    StepsScene::Raise<GateKeyCollected>();
    scene.engine.StepSeconds(0.6);
    EXPECT_EQ(scene.events.Started(&step), 2);
    StepsScene::Raise<FingerDown>();
    EXPECT_TRUE(scene.save->IsTutorialCompleted(TutorialID::UnlockGate));
    scene.engine.StepSeconds(0.15);
    EXPECT_FALSE(alive);
}

// A showing waits while another tutorial runs and begins 0.5 s after it ended. The 3rd key arriving
// during the 1st key's showing lets that showing's end complete the step, with no second showing; so
// does a count past 3 (a 4th key while the 3rd's showing waited).
TEST(UnlockGateWithKeyTutorial, ShowingsWaitForOtherTutorialsAndKeysPastTheThirdStillComplete) {
    enum class Case { ThirdDuringFirstShowing, FourthWhileWaiting };
    for (Case c : {Case::ThirdDuringFirstShowing, Case::FourthWhileWaiting}) {
        StepsScene scene(true);
        UnlockGateWithKeyTutorial& step = scene.Place<UnlockGateWithKeyTutorial>(TutorialID::UnlockGate);
        TestTutorialStep& other = TestTutorialStep::Place(TutorialID::CollectMoney, 0.0f);
        scene.engine.Step();
        if (c == Case::FourthWhileWaiting) scene.save->IncreaseTutorialGateKeyAmount();  // 1 already shown
        if (c == Case::FourthWhileWaiting) scene.save->IncreaseTutorialGateKeyAmount();  // and 2
        other.Show();
        StepsScene::Raise<GateKeyCollected>();  // 1st (or 3rd)
        scene.engine.StepSeconds(2.0);
        EXPECT_TRUE(scene.events.started.size() == 1u) << "waits while the other step runs";
        if (c == Case::FourthWhileWaiting) StepsScene::Raise<GateKeyCollected>();  // 4th
        EventManager::Get<FingerDown>().Execute();  // ends the other (the key step is not showing yet)
        scene.engine.StepSeconds(0.4);
        EXPECT_EQ(scene.events.Started(&step), 0) << static_cast<int>(c);
        scene.engine.StepSeconds(0.2);
        ASSERT_EQ(scene.events.Started(&step), 1) << static_cast<int>(c);
        if (c == Case::ThirdDuringFirstShowing) {
            StepsScene::Raise<GateKeyCollected>();
            StepsScene::Raise<GateKeyCollected>();  // 3rd, during the 1st showing
        }
        StepsScene::Raise<FingerDown>();
        EXPECT_TRUE(scene.save->IsTutorialCompleted(TutorialID::UnlockGate)) << static_cast<int>(c);
        scene.engine.StepSeconds(2.0);
        EXPECT_EQ(scene.events.Started(&step), 1) << "no second showing";
        EXPECT_FALSE(scene.manager->IsAnyTutorialActive()) << static_cast<int>(c);
    }
}
