/*
 * Plays the dig-power offer from the warning to the end of the boost, across a restart on the same
 * data directory. A DigStarted event of strength 0 triggers the warning, the offer panel grants
 * the power-up, and the HUD timer, the strength of later strikes and the save show its effect.
 * DigPowers records strengths from the same event, and StrikeOnce uses it to measure one strike
 * before, during and after the boost. The analytics file is read last, after the session has
 * closed, and covers both sessions.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "content/autoplay/PlaySession.h"
#include "game/flow/DigForTreasureLevel.h"
#include "game/flow/LevelManager.h"
#include "game/framework/events/EventManager.h"
#include "game/framework/events/GameEvents.h"
#include "game/framework/save/SaveManager.h"
#include "game/gameplay/ground/DiggableGround.h"
#include "game/gameplay/powerups/PowerUp.h"
#include "game/gameplay/powerups/PowerUpsController.h"
#include "game/ui/hud/GamePanel.h"
#include "game/ui/hud/PowerUpInfoHolder.h"
#include "game/ui/hud/PowerUpsHolderSubPanel.h"
#include "game/ui/offers/PowerUpOfferPanel.h"
#include "game/ui/panels/UIManager.h"
#include "game/ui/widgets/RewardedButton.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/vendors/AnalyticsEventFile.h"
#include "support/GameSession.h"

using namespace GameSession;

namespace {

// Hears the strength of every dig that starts.
class DigPowers final : public Behaviour {
public:
    // Grows in the order the digs start; StrikeOnce empties it before measuring, so its front is
    // the first strike of that measurement.
    std::vector<float> powers;

protected:
    // Added on enable and removed on disable with the same object and method, so the event does
    // not keep calling a listener that is gone.
    void OnEnable() override { EventManager::Get<DigStarted>().AddListener(this, &DigPowers::OnDigStarted); }
    void OnDisable() override { EventManager::Get<DigStarted>().RemoveListener(this, &DigPowers::OnDigStarted); }

private:
    void OnDigStarted(DiggableGround&, float power) { powers.push_back(power); }
};

// Dereferences without checks, so it may be called only while a session with a loaded level is
// running.
DiggableGround& FirstGround() {
    DiggableGround* ground = LevelManager::Instance->CurrentLevel()->gameObject().GetComponentInChildren<DiggableGround>();
    return *ground;
}

// Fetched on each call, because a restart replaces the manager and a reference kept from the first
// session would dangle.
PowerUpOfferPanel& OfferPanel() {
    return *UIManager::Instance->powerUpOfferPanel;
}

bool OfferShown() {
    return OfferPanel().gameObject().activeInHierarchy();
}

// Gives one text per live timer row. A row marked for destruction can still be found in the
// hierarchy, so it is skipped; otherwise an ended boost would still appear to have a timer.
std::vector<std::string> TimerTexts() {
    std::vector<std::string> texts;
    const GamePanel* hud = UIManager::Instance->gamePanel.Get();
    for (const PowerUpInfoHolder* row : hud->gameObject().GetComponentsInChildren<PowerUpInfoHolder>(true))
        if (!row->isMarkedForDestruction()) texts.push_back(row->remainingDurationText->text);
    return texts;
}

// Null stands both for no active boost and for no controller, so waiting for null also ends if the
// controller goes away.
PowerUp* DigBoost() {
    return PowerUpsController::Instance ? PowerUpsController::Instance->FindActivePowerUp(PowerUpID::DigPower)
                                        : nullptr;
}

// Digs once on a fresh spot of the first ground (spot metres along x from its middle); the strength it
// struck with, -1 when no dig started.
float StrikeOnce(PlaySession& session, DigPowers& digs, float spot) {
    DiggableGround& ground = FirstGround();
    // The test uses spots -1.5, 0 and 1.5, so no strike lands on ground dug by an earlier one.
    Teleport(ground.transform().position() + Vector3(spot, 0.3f, 0.0f));
    // Drops earlier entries, including the 0 that the test itself sends through DigStarted to
    // provoke the warning; without this the front could be that 0.
    digs.powers.clear();
    RunUntil(session, [&] { return !digs.powers.empty(); }, 5.0);
    // Read before parking and the extra half second, so a further strike in that time cannot
    // change the result.
    const float power = digs.powers.empty() ? -1.0f : digs.powers.front();
    Park();
    RunFor(session, 0.5);
    return power;
}

std::string FileText(const std::filesystem::path& path) {
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

int Occurrences(const std::string& text, const std::string& part) {
    int count = 0;
    // Moves on by one character after a match, so overlapping matches count too: "aa" occurs twice
    // in "aaa".
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
    return count;
}

TEST(PowerUpOffersPlay, AWeakShovelDrawsTheDigPowerOfferWhoseBoostCountsDownSurvivesARestartAndEnds) {
    TempDataDir data("powerup-offers");
    Seed(data, [](SaveManager& save) {
        // This level number comes back as the trailing 3 in the analytics events checked at the
        // end.
        save.state.levelCounter = 3;
        CompleteTutorialsBut(save, {});  // a running step holds the offer back
    });

    float boostedPower = 0.0f;
    {
        PlaySession session(Settings(data));
        ASSERT_TRUE(session.Start());
        RunFor(session, 4.0);
        DigPowers& digs = GameObject::Create("DigPowers").AddComponent<DigPowers>();
        // The strength without a boost, measured first so the boosted strike can be compared with
        // it. A result of -1, no dig at all, fails the next check.
        const float plainPower = StrikeOnce(session, digs, -1.5f);
        ASSERT_GT(plainPower, 0.0f);

        // A shovel too weak for the ground: the warning, then the offer a second later.
        EventManager::Get<DigStarted>().Execute(FirstGround(), 0.0f);
        ASSERT_TRUE(RunUntil(session, OfferShown, 2.0));
        EXPECT_EQ(OfferPanel().OfferedPowerUpID(), PowerUpID::DigPower);
        ASSERT_TRUE(OfferPanel().IsFreeOffer()) << "the first dig-power offer is free";
        ASSERT_TRUE(OfferPanel().getFreeButton->Click());
        EXPECT_FALSE(OfferShown());
        ASSERT_NE(DigBoost(), nullptr);
        EXPECT_TRUE(SaveManager::Instance->IsPowerUpActivated(PowerUpID::DigPower));

        RunFor(session, 1.5);
        // Comparing whole vectors checks the number of rows as well as the text: exactly one
        // timer, reading 00:58.
        ASSERT_EQ(TimerTexts(), std::vector<std::string>{"00:58"});
        boostedPower = StrikeOnce(session, digs, 0.0f);
        // The boost goes by the ground and not by the shovel: a ground of hardness 5 would be
        // struck with 15.
        EXPECT_EQ(boostedPower, static_cast<float>(FirstGround().GroundHardness() + 10));
        EXPECT_NE(boostedPower, plainPower);
    }

    // A restart on the same store brings the boost back with what was left of it, and its row.
    PlaySession session(Settings(data));
    ASSERT_TRUE(session.Start());
    RunFor(session, 3.0);
    PowerUp* restored = DigBoost();
    ASSERT_NE(restored, nullptr);
    EXPECT_TRUE(restored->IsRestored());
    // From about 58 seconds, the half second after the strike and the three seconds here leave
    // about 54.5, and a strike that used its full five-second limit would still leave about 49.5.
    // A boost restarted at full length would exceed the upper bound.
    EXPECT_GT(restored->RemainingDuration(), 45.0f);
    EXPECT_LT(restored->RemainingDuration(), 56.0f);
    ASSERT_EQ(TimerTexts().size(), 1u);
    EXPECT_EQ(TimerTexts().front().substr(0, 3), "00:");

    // At its end the row goes and the shovel is as strong as before.
    ASSERT_TRUE(RunUntil(session, [] { return DigBoost() == nullptr; }, 60.0));
    // A few more steps, so the HUD can drop the row after the controller has dropped the power-up.
    RunFor(session, 0.1);
    EXPECT_TRUE(TimerTexts().empty());
    // The listener of the first session went with its scene, so the restarted one needs its own.
    DigPowers& digs = GameObject::Create("DigPowers").AddComponent<DigPowers>();
    const float afterPower = StrikeOnce(session, digs, 1.5f);
    EXPECT_GT(afterPower, 0.0f);
    EXPECT_NE(afterPower, boostedPower);

    // Offered again, it is no longer free: one taken by watching, one declined.
    for (bool watch : {true, false}) {
        SCOPED_TRACE(watch ? "watched" : "declined");
        // Sets the offer directly, without a warning, and before the panel is shown, so that it
        // opens with this power-up.
        OfferPanel().SetOfferedPowerUp(PowerUpID::DigPower, SpecialOfferType::DigPower);
        UIManager::Instance->ShowPanel(Panel::Type::PowerUpOfferPanel, false, false);
        ASSERT_TRUE(OfferShown());
        EXPECT_FALSE(OfferPanel().IsFreeOffer());
        if (watch) {
            // The button may not exist yet or may still be disabled, so it is polled for up to two
            // seconds before the click.
            ASSERT_TRUE(RunUntil(session, [] {
                Button* button = OfferPanel().rewardedButton->GetButton();
                return button && button->IsInteractable();
            }, 2.0));
            ASSERT_TRUE(OfferPanel().rewardedButton->GetButton()->Click());
            ASSERT_TRUE(RunUntil(session, [] { return !OfferShown(); }, 10.0));
            EXPECT_NE(DigBoost(), nullptr);
        } else {
            ASSERT_TRUE(OfferPanel().noThanksButton->Click());
            EXPECT_FALSE(OfferShown());
        }
    }
    // Closed before the file is read, so the session is no longer writing to it.
    session.Close();

    const std::string events = FileText(data.path / AnalyticsEventFile::fileName);
    // Three openings are certain: the free one, the watched one and the declined one. It is a
    // lower bound because a later weak strike may bring the offer up again.
    EXPECT_GE(Occurrences(events, "SpecialOffer:Offered:DigPower:3"), 3) << events;
    // The colon after Accepted keeps AcceptedWithRewarded out of this count, so only the free
    // offer of the first session matches.
    EXPECT_EQ(Occurrences(events, "SpecialOffer:Accepted:DigPower:3"), 1) << events;
    EXPECT_EQ(Occurrences(events, "SpecialOffer:AcceptedWithRewarded:DigPower:3"), 1) << events;
    EXPECT_EQ(Occurrences(events, "SpecialOffer:Declined:DigPower:3"), 1) << events;
}

}  // namespace
