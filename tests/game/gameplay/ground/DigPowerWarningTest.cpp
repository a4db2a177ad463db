/*
 * Feeds DigStarted events to the warning controller by hand and watches what comes out: the
 * warning text in the engine log and the panel on top of the UI. StartWarnings has to run before
 * Warned, because it sets the level and spawns the controller under test. Tests that want a
 * warning then step 1.05 s, since a new controller keeps quiet for its first second. A drawn
 * warning can also start a wait for a power-up offer, and the later tests follow that wait to its
 * end or its cancellation.
 */
#include "game/gameplay/ground/DiggableGroundDigPowerWarningController.h"

#include <gtest/gtest.h>

#include "game/framework/events/EventManager.h"
#include "game/framework/events/GameEvents.h"
#include "platform/engine/Time.h"
#include "game/ui/widgets/WarningText.h"
#include "platform/engine/GameObject.h"
#include "platform/input/ScriptedInput.h"
#include "platform/ui/Text.h"
#include "tests/game/gameplay/ground/GroundLevelScene.h"

namespace {

using GroundLevelScene::firstAreaId;
using GroundLevelScene::secondAreaId;

class DigPowerWarningTest : public ::testing::Test, protected GroundLevelScene::Fixture {
protected:
    // Null until StartWarnings runs, and replaced by each further call, so a reference taken from
    // it must not be kept across calls.
    DiggableGroundDigPowerWarningController* warning = nullptr;

    // The level is written before the spawn so the controller finds it from its first frame. Any
    // earlier controller is destroyed first, or two of them would answer the same DigStarted.
    void StartWarnings(int levelCounter) {
        saves->state.levelCounter = levelCounter;
        if (warning) Destroy(warning->gameObject());
        warning = &engine.Spawn<DiggableGroundDigPowerWarningController>("DigPowerWarning");
        warning->waitingDurationForPowerUpOffer = 2.0f;
    }
    // One dig attempt on a ground of hardness 20; true when it drew the warning text.
    bool Warned(int digPower, int areaId = firstAreaId) {
        // The log keeps the lines of earlier attempts, so only a rise in the count shows that this
        // attempt drew the text.
        const int before = engine.log().CountContaining(DiggableGroundDigPowerWarningController::warningText);
        EventManager::Get<DigStarted>().Execute(Ground(areaId), static_cast<float>(digPower));
        return engine.log().CountContaining(DiggableGroundDigPowerWarningController::warningText) > before;
    }
    Panel::Type Top() const { return ui->GetTopPanelOrPopupType(); }
};

TEST_F(DigPowerWarningTest, WarnsFromTheThirdLevelWhenTheShovelIsBarelyStrongerThanTheGround) {
    struct Case {
        int level;
        int digPower;
        bool warned;
    };
    const Case cases[] = {
        {2, 15, false}, {2, 21, false},  // never before the third level
        {3, 15, true},                   // too weak to dig at all
        {3, 20, true},  {3, 23, true},   // up to the threshold above the hardness
        {3, 24, false}, {5, 40, false},
    };
    for (const Case& c : cases) {
        // A new controller for each case, otherwise the gap after one case's warning would silence
        // the next.
        StartWarnings(c.level);
        engine.StepSeconds(1.05);
        EXPECT_EQ(Warned(c.digPower), c.warned) << "level " << c.level << ", power " << c.digPower;
        // A drawn warning uses up the gap, so the answer turns false. At level 3 with power 24
        // nothing was drawn and it stays true, while level 2 is false whatever the power.
        EXPECT_EQ(warning->CanShowWarning(), !c.warned && c.level >= 3);
    }
}

TEST_F(DigPowerWarningTest, TheGamePanelPopsTheWarningText) {
    GameObject& holder = GameObject::Create("Warning", ui->gamePanel->transform());
    WarningText& shown = holder.AddComponent<WarningText>();
    shown.warningText = &GameObject::Create("Text", holder.transform()).AddComponent<Text>();
    // The panel needs its text reference before the warning is raised below.
    ui->gamePanel->notEnoughDigPowerWarningText = shown;
    StartWarnings(3);
    engine.StepSeconds(1.05);
    ASSERT_TRUE(Warned(15));
    EXPECT_TRUE(shown.isActive());
    EXPECT_EQ(shown.warningText->text, "YOU CAN UPGRADE YOUR DIG POWER TO DIG EASILY!");
}

TEST_F(DigPowerWarningTest, WarningsComeOneSecondAfterEnablingThenAtLeastTheGapApart) {
    StartWarnings(3);
    engine.StepSeconds(0.9);
    EXPECT_FALSE(Warned(15));
    engine.StepSeconds(0.15);
    EXPECT_TRUE(Warned(15));
    // The two steps add up to the gap plus 0.05 s. The refused attempt between them must not
    // restart the gap, or the last one would be refused too.
    engine.StepSeconds(warning->warningGap - 0.2);
    EXPECT_FALSE(Warned(15));
    engine.StepSeconds(0.25);
    EXPECT_TRUE(Warned(15));
}

TEST_F(DigPowerWarningTest, OffersDigPowerOncePerAreaAndLevelAfterARealTimeWait) {
    StartWarnings(3);
    engine.StepSeconds(1.05);
    ASSERT_TRUE(Warned(15, firstAreaId));
    EXPECT_TRUE(warning->IsWaitingForDigPowerOffer());

    Time::SetTimeScale(0.0f);  // the wait runs on real time
    engine.StepSeconds(1.9);
    EXPECT_EQ(Top(), Panel::Type::Game);
    // 1.9 s and 0.15 s make 2.05 s, just past the 2 s wait, all of it at time scale 0.
    engine.StepSeconds(0.15);
    Time::SetTimeScale(1.0f);
    EXPECT_EQ(Top(), Panel::Type::PowerUpOfferPanel);
    EXPECT_EQ(ui->powerUpOfferPanel->OfferedPowerUpID(), PowerUpID::DigPower);
    EXPECT_EQ(ui->powerUpOfferPanel->OfferedSpecialOfferType(), SpecialOfferType::DigPower);
    EXPECT_FALSE(Level().CanShowDigPowerUpOffer(firstAreaId));
    EXPECT_FALSE(warning->IsWaitingForDigPowerOffer());
    // Closes the offer so that Game is on top again for the checks that follow.
    ui->ReturnToPreviousPanel();

    engine.StepSeconds(warning->warningGap + 0.05);
    ASSERT_TRUE(Warned(15, firstAreaId)) << "the text still comes";
    EXPECT_FALSE(warning->IsWaitingForDigPowerOffer()) << "but the area had its offer";
    // Longer than the 2 s wait, so an offer started by mistake would show here.
    engine.StepSeconds(2.5);
    EXPECT_EQ(Top(), Panel::Type::Game);

    engine.StepSeconds(warning->warningGap);
    ASSERT_TRUE(Warned(15, secondAreaId));
    engine.StepSeconds(2.05);
    EXPECT_EQ(Top(), Panel::Type::PowerUpOfferPanel) << "another area gets its own offer";
    EXPECT_FALSE(Level().CanShowDigPowerUpOffer(secondAreaId));
}

TEST_F(DigPowerWarningTest, ALevelTransitionCancelsTheOfferStillWaiting) {
    StartWarnings(3);
    engine.StepSeconds(1.05);
    ASSERT_TRUE(Warned(15, firstAreaId));
    EventManager::Get<LevelTransitionStarted>().Execute();
    EXPECT_FALSE(warning->IsWaitingForDigPowerOffer());
    // Well past the 2 s wait: a cancelled offer must not open late.
    engine.StepSeconds(3.0);
    EXPECT_EQ(Top(), Panel::Type::Game);
    EXPECT_TRUE(Level().CanShowDigPowerUpOffer(firstAreaId)) << "the area may still offer it later";
}

#ifdef DIGSITE_DEVELOPER_BUILD
// The developer key opens the offer on any level and must not use up an area's real offer.
TEST_F(DigPowerWarningTest, DeveloperKeyOpensTheOfferWithoutBookkeeping) {
    ScriptedInput input;
    // Level 1 draws no warnings, so the offer can only come from the key.
    StartWarnings(1);
    input.TapKey(KeyCode::A);
    engine.Step(3);
    EXPECT_EQ(Top(), Panel::Type::PowerUpOfferPanel);
    EXPECT_EQ(ui->powerUpOfferPanel->OfferedPowerUpID(), PowerUpID::DigPower);
    EXPECT_TRUE(Level().CanShowDigPowerUpOffer(firstAreaId));
    EXPECT_FALSE(warning->IsWaitingForDigPowerOffer());
}
#endif

}  // namespace
