#include <gtest/gtest.h>

#include <vector>

#include "game/gameplay/collectables/DirtIndicatorController.h"
#include "game/ui/tutorials/CollectSoilTutorial.h"
#include "game/ui/tutorials/DropDirtToSellTruckTutorial.h"
#include "game/ui/tutorials/IndicateRemainingSoilsTutorial.h"
#include "game/ui/tutorials/JunkCapacityReachedTutorial.h"
#include "game/ui/tutorials/ReleaseToDigTutorial.h"
#include "game/ui/widgets/WarningText.h"
#include "platform/engine/Time.h"
#include "support/StepsScene.h"

namespace {

bool MessageShown(const StepsScene& scene) {
    return scene.gamePanel->releaseToDigText && scene.gamePanel->releaseToDigText->isActive();
}

bool ArrowShown(const StepsScene& scene) {
    return scene.gamePanel->junkArrowIndicator && scene.gamePanel->junkArrowIndicator->activeSelf();
}

// A dirt item as far as the remaining-soils step sees one: its marker component with a marker template.
DirtIndicatorController& SpawnDirt(Vector3 at) {
    GameObject& dirt = GameObject::Create("Dirt");
    dirt.transform().SetPosition(at);
    DirtIndicatorController& marker = dirt.AddComponent<DirtIndicatorController>();
    marker.indicatorTemplate = Template("Marker", [](GameObject&) {});
    EventManager::Get<DirtSpawned>().Execute(dirt);
    return marker;
}

}  // namespace

// Where to dig shows a second of game time after the step starts on a new save; on a save that has
// seen it the step goes at once and shows nothing.
TEST(CollectSoilTutorial, ShowsASecondAfterTheStartUnlessTheSaveHasSeenIt) {
    for (bool seen : {false, true}) {
        StepsScene scene;
        if (seen) scene.save->CompleteTutorial(TutorialID::CollectSoil);
        const Ref<CollectSoilTutorial> step(scene.Place<CollectSoilTutorial>(TutorialID::CollectSoil));
        scene.engine.StepSeconds(0.9);
        EXPECT_TRUE(scene.events.started.empty()) << seen;
        scene.engine.StepSeconds(0.2);
        EXPECT_EQ(scene.events.started.size(), seen ? 0u : 1u) << seen;
        EXPECT_EQ(static_cast<bool>(step), !seen) << seen;
        if (!seen) {
            StepsScene::Raise<FingerDown>();
            EXPECT_EQ(scene.events.Ended(step.Get()), 1);
            EXPECT_TRUE(scene.save->IsTutorialCompleted(TutorialID::CollectSoil));
        }
    }
}

// Standing 0.75 s on diggable ground shows the release-to-dig message; leaving stops the wait, and each
// entry starts a new one in place of any earlier one, so an entry, a short step off and back on shows
// 0.75 s after the last entry, not after the first.
TEST(ReleaseToDigTutorial, TheMessageComesAfterTheLastEntryStoodStill) {
    StepsScene scene;
    ReleaseToDigTutorial& step = scene.Place<ReleaseToDigTutorial>(TutorialID::ReleaseToDig);
    scene.engine.Step();

    StepsScene::Raise<PlayerEnteredDiggableGround>();
    scene.engine.StepSeconds(0.5);
    StepsScene::Raise<PlayerExitedDiggableGround>();
    scene.engine.StepSeconds(1.0);
    EXPECT_FALSE(MessageShown(scene)) << "left within the wait";
    EXPECT_TRUE(scene.events.started.empty());

    StepsScene::Raise<PlayerEnteredDiggableGround>();
    scene.engine.StepSeconds(0.3);
    StepsScene::Raise<PlayerExitedDiggableGround>();
    StepsScene::Raise<PlayerEnteredDiggableGround>();
    scene.engine.StepSeconds(0.6);
    EXPECT_FALSE(MessageShown(scene)) << "the first wait was replaced by the second entry's";
    scene.engine.StepSeconds(0.2);
    EXPECT_TRUE(MessageShown(scene));
    EXPECT_EQ(scene.events.Started(&step), 1);
    EXPECT_TRUE(scene.manager->IsAnyTutorialActive());

    StepsScene::Raise<::Dig>();
    EXPECT_FALSE(MessageShown(scene));
    EXPECT_EQ(scene.events.Ended(&step), 1);
    EXPECT_FALSE(scene.manager->IsAnyTutorialActive());
    EXPECT_TRUE(scene.save->IsTutorialCompleted(TutorialID::ReleaseToDig));
    const Ref<ReleaseToDigTutorial> gone(step);
    scene.engine.StepSeconds(0.15);
    EXPECT_FALSE(gone);
}

// Several entries in a row leave one wait; the message shows once and a second dig changes nothing.
// A dig before the message still ends the step (TutorialEnded without a start) and nothing shows after.
TEST(ReleaseToDigTutorial, ADigEndsTheStepShownOrNot) {
    for (bool standStill : {true, false}) {
        StepsScene scene;
        ReleaseToDigTutorial& step = scene.Place<ReleaseToDigTutorial>(TutorialID::ReleaseToDig);
        scene.engine.Step();
        StepsScene::Raise<PlayerEnteredDiggableGround>();
        StepsScene::Raise<PlayerEnteredDiggableGround>();
        scene.engine.StepSeconds(standStill ? 0.8 : 0.3);
        StepsScene::Raise<::Dig>();
        StepsScene::Raise<::Dig>();
        scene.engine.StepSeconds(1.0);
        EXPECT_EQ(scene.events.Started(&step), standStill ? 1 : 0) << standStill;
        EXPECT_EQ(scene.events.ended.size(), 1u) << standStill;
        EXPECT_FALSE(MessageShown(scene)) << standStill;
        EXPECT_FALSE(scene.manager->IsAnyTutorialActive()) << standStill;
        EXPECT_TRUE(scene.save->IsTutorialCompleted(TutorialID::ReleaseToDig)) << standStill;
    }
}

// Markers come 5 s of game time after dirt is first tracked, over every tracked item at once; dirt
// spawned while they show waits for the next showing. Collecting the last tracked item starts the count
// again with the next dirt. No dirt, no count. The step never raises TutorialStarted or TutorialEnded.
TEST(IndicateRemainingSoilsTutorial, MarkersComeFiveSecondsAfterTheFirstDirtAndAgainAfterTheLast) {
    StepsScene scene;
    IndicateRemainingSoilsTutorial& step = scene.Place<IndicateRemainingSoilsTutorial>(TutorialID::IndicateSoils);
    scene.engine.StepSeconds(8.0);  // nothing tracked: no count

    DirtIndicatorController& a = SpawnDirt(Vector3(1.0f, 0.0f, 0.0f));
    scene.engine.StepSeconds(2.0);
    DirtIndicatorController& b = SpawnDirt(Vector3(2.0f, 0.0f, 0.0f));
    scene.engine.StepSeconds(2.9);
    EXPECT_EQ(a.Indicator(), nullptr);
    scene.engine.StepSeconds(0.2);
    ASSERT_NE(a.Indicator(), nullptr);
    ASSERT_NE(b.Indicator(), nullptr) << "all at once";
    DirtIndicatorController& late = SpawnDirt(Vector3(3.0f, 0.0f, 0.0f));
    scene.engine.StepSeconds(6.0);
    EXPECT_EQ(late.Indicator(), nullptr) << "no marker until the next showing";

    for (DirtIndicatorController* marker : {&a, &b, &late}) marker->Collected.Invoke(*marker);
    scene.engine.Step();
    EXPECT_EQ(a.Indicator(), nullptr);
    EXPECT_EQ(step.TrackedCount(), 0);
    EXPECT_FALSE(step.IsShowingMarkers());

    DirtIndicatorController& next = SpawnDirt(Vector3(4.0f, 0.0f, 0.0f));
    scene.engine.StepSeconds(4.8);
    EXPECT_EQ(next.Indicator(), nullptr);
    scene.engine.StepSeconds(0.3);
    EXPECT_NE(next.Indicator(), nullptr);
    EXPECT_TRUE(scene.events.started.empty());
    EXPECT_TRUE(scene.events.ended.empty());
}

// The first full stack ends the remaining-soils step for good (markers gone, completed, removed), even
// when no marker was shown yet, and at the same moment starts the full-stack step's showing.
TEST(IndicateRemainingSoilsTutorial, TheFirstFullStackEndsItAndStartsTheTruckStep) {
    for (bool markersShown : {true, false}) {
        StepsScene scene;
        const Ref<IndicateRemainingSoilsTutorial> soils(
            scene.Place<IndicateRemainingSoilsTutorial>(TutorialID::IndicateSoils));
        DropDirtToSellTruckTutorial& truck = scene.Place<DropDirtToSellTruckTutorial>(TutorialID::DropDirtToSell);
        DirtIndicatorController& dirt = SpawnDirt(Vector3(1.0f, 0.0f, 0.0f));
        scene.engine.StepSeconds(markersShown ? 5.2 : 1.0);
        EXPECT_EQ(dirt.Indicator() != nullptr, markersShown);

        StepsScene::Raise<PlayerStackCapacityReached>();
        EXPECT_EQ(dirt.Indicator(), nullptr) << markersShown;
        EXPECT_TRUE(scene.save->IsTutorialCompleted(TutorialID::IndicateSoils)) << markersShown;
        EXPECT_EQ(scene.events.Started(&truck), 1) << markersShown;
        EXPECT_TRUE(truck.IsTutorialStarted()) << markersShown;
        scene.engine.StepSeconds(0.15);
        EXPECT_FALSE(soils) << markersShown;

        SpawnDirt(Vector3(2.0f, 0.0f, 0.0f));
        dirt.Collected.Invoke(dirt);  // an item it no longer tracks reports to nobody
    }
}

// The truck step: every full stack shows it (again while it shows, with one indicator); entering the
// sale area first completes it without a word.
TEST(DropDirtToSellTruckTutorial, EachFullStackShowsItUntilTheSaleAreaIsReached) {
    {
    StepsScene scene;
    DropDirtToSellTruckTutorial& step = scene.Place<DropDirtToSellTruckTutorial>(TutorialID::DropDirtToSell);
    scene.engine.Step();
    StepsScene::Raise<PlayerStackCapacityReached>();
    const Ref<GameObject> first(scene.HelperOf(step)->IndicatorGO());
    scene.engine.StepSeconds(0.5);
    StepsScene::Raise<PlayerStackCapacityReached>();
    scene.engine.Step();
    EXPECT_FALSE(first);
    EXPECT_NE(scene.HelperOf(step)->IndicatorGO(), nullptr);
    EXPECT_TRUE(scene.camera->IsMovingToPoint()) << "the camera moves again";
    EXPECT_EQ(scene.manager->ActiveTutorials().size(), 1u);
    }
    StepsScene quiet;
    const Ref<DropDirtToSellTruckTutorial> early(
        quiet.Place<DropDirtToSellTruckTutorial>(TutorialID::DropDirtToSell));
    quiet.engine.Step();
    StepsScene::Raise<PlayerEnteredSaleArea>();
    EXPECT_TRUE(quiet.save->IsTutorialCompleted(TutorialID::DropDirtToSell));
    quiet.engine.StepSeconds(0.15);
    EXPECT_FALSE(early);
    StepsScene::Raise<PlayerStackCapacityReached>();
    EXPECT_TRUE(quiet.events.started.empty());
    EXPECT_TRUE(quiet.events.ended.empty());
}

// Entering the sale area during a showing completes the step but does not cut the showing short: taps
// no longer end it, its timer does, and that end takes the step off the running list.
TEST(DropDirtToSellTruckTutorial, TheSaleAreaDuringAShowingLeavesItToItsTimer) {
    StepsScene scene;
    DropDirtToSellTruckTutorial& step = scene.Place<DropDirtToSellTruckTutorial>(TutorialID::DropDirtToSell);
    TutorialWithIndicatorHelper& helper = *scene.HelperOf(step);
    scene.engine.Step();
    StepsScene::Raise<PlayerStackCapacityReached>();
    scene.engine.StepSeconds(1.2);  // the camera is there
    StepsScene::Raise<PlayerEnteredSaleArea>();
    StepsScene::Raise<FingerDown>();
    scene.engine.StepSeconds(0.2);
    StepsScene::Raise<FingerDown>();
    EXPECT_TRUE(scene.events.ended.empty());
    EXPECT_NE(helper.IndicatorGO(), nullptr);

    scene.engine.StepSeconds(3.0);
    EXPECT_EQ(scene.events.ended.size(), 1u);
    EXPECT_EQ(helper.IndicatorGO(), nullptr);
    EXPECT_TRUE(scene.camera->CanFollow());
    EXPECT_FALSE(scene.manager->IsAnyTutorialActive());
}

// Junk at its capacity while another panel is on top shows nothing until the game panel is back; a
// second report while it waits changes nothing. Shown, it raises the HUD's junk arrow, which its end
// hides.
TEST(JunkCapacityReachedTutorial, WaitsForTheGamePanelAndShowsTheJunkArrow) {
    StepsScene scene;
    JunkCapacityReachedTutorial& step = scene.Place<JunkCapacityReachedTutorial>(TutorialID::JunkCapacityReached);
    scene.engine.Step();
    scene.CoverGamePanel();
    StepsScene::Raise<MaxJunkCapacityReached>();
    StepsScene::Raise<MaxJunkCapacityReached>();
    scene.engine.StepSeconds(1.0);
    EXPECT_TRUE(step.IsWaitingForGamePanel());
    EXPECT_TRUE(scene.events.started.empty());
    EXPECT_FALSE(ArrowShown(scene));

    scene.UncoverGamePanel();
    scene.engine.StepSeconds(0.1);
    EXPECT_EQ(scene.events.Started(&step), 1);
    EXPECT_TRUE(ArrowShown(scene));
    StepsScene::Raise<FingerDown>();
    EXPECT_EQ(scene.events.Ended(&step), 1);
    EXPECT_FALSE(ArrowShown(scene));
    EXPECT_TRUE(scene.save->IsTutorialCompleted(TutorialID::JunkCapacityReached));
}

// A tap while the step waits for the game panel ends it unseen: TutorialEnded, the arrow hidden, marked
// completed, and the game panel's return brings nothing.
TEST(JunkCapacityReachedTutorial, ATapWhileItWaitsEndsItUnseen) {
    StepsScene scene;
    JunkCapacityReachedTutorial& step = scene.Place<JunkCapacityReachedTutorial>(TutorialID::JunkCapacityReached);
    scene.engine.Step();
    scene.CoverGamePanel();
    StepsScene::Raise<MaxJunkCapacityReached>();
    scene.engine.Step();
    StepsScene::Raise<FingerDown>();
    EXPECT_EQ(scene.events.Ended(&step), 1);
    EXPECT_TRUE(scene.save->IsTutorialCompleted(TutorialID::JunkCapacityReached));
    scene.UncoverGamePanel();
    scene.engine.StepSeconds(1.0);
    EXPECT_TRUE(scene.events.started.empty());
    EXPECT_FALSE(ArrowShown(scene));
}
