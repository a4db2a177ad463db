/*
 * Drives the in-game HUD panel over a save and tuning data, and checks what its counters,
 * warnings, hints and flying icons show. The Hud fixture builds the scene with the panel hidden; a
 * test then changes the save, raises events or calls the panel, and steps simulated time. A
 * counter gets its amount by a direct write, by a pulse or count-up, or through a burst of icons.
 * Calls records each completion with a flag that is true for the burst route. Showing the panel
 * comes first in nearly all checks, because it rewrites the amounts from the save and lets the
 * panel hear events.
 */
#include "game/ui/hud/GamePanel.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "content/items/ItemTemplates.h"
#include "content/ui/GameHudBuilder.h"
#include "game/framework/data/GameDataManager.h"
#include "game/framework/events/EventManager.h"
#include "game/framework/events/GameEvents.h"
#include "game/framework/pool/PoolManager.h"
#include "game/framework/save/SaveManager.h"
#include "game/gameplay/collectables/JunkID.h"
#include "game/ui/hud/FlyingImage.h"
#include "game/ui/widgets/UiPlacement.h"
#include "game/ui/widgets/WarningText.h"
#include "platform/engine/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "support/TestEngine.h"

namespace {

using Id = CurrencyAmountHolderID;
using Anim = CurrencyAnimationType;

// Small on purpose for the capacity test, where three pick-ups fill it.
constexpr int maxJunk = 3;

// Compares colours with a tolerance, since a tween sampled at a frame near its peak is close to
// the tint but need not equal it. Alpha is ignored.
bool Near(Color a, Color b) {
    return std::abs(a.r - b.r) < 0.02f && std::abs(a.g - b.g) < 0.02f && std::abs(a.b - b.b) < 0.02f;
}

// The game's HUD on a screen canvas, as the game scene builds it, over a save and the player's tuning.
struct Hud {
    // With keyGates false, gates are paid with money and the key counter stays hidden; with true
    // it is shown and filled from the save.
    explicit Hud(bool keyGates = false) {
        save = &engine.Spawn<SaveManager>("SaveManager");
        GameData data;
        data.useRemoteConfigs = false;
        data.gateUnlockedWithKey = keyGates;
        data.playerData.maxJunkCapacity = maxJunk;
        GameObject::Create("GameDataManager").AddComponent<GameDataManager>(data);

        GameObject& canvas = GameObject::Create("Canvas");
        canvas.AddComponent<Canvas>();
        canvas.AddComponent<RectTransform>();
        GameObject& object = GameObject::Create("GamePanel", canvas.transform());
        // The panel stays inactive while its type and its parts are put in place, so its first
        // show is the Show(true) of the test and finds everything wired.
        object.SetActive(false);
        panel = &object.AddComponent<GamePanel>();
        panel->panelType = Panel::Type::Game;
        GameHudBuilder::Build(*panel);
        engine.Step();
    }

    void Show(bool shown) { panel->gameObject().SetActive(shown); }
    // Dereferences without a check, so the id must be one for which the built HUD has a counter.
    CurrencyAmountHolder& Counter(Id id) const { return *panel->GetCurrencyAmountHolder(id); }
    Text& TextOf(Id id) const { return *Counter(id).currencyAmountText; }
    std::string Shown(Id id) const { return TextOf(id).text; }
    float Scale(Id id) const { return TextOf(id).transform().localScale().x; }

    // The engine is a member with no condition on it, so it is ready before the constructor body
    // spawns the first object, and each Hud starts on a clock of its own.
    TestEngine engine;
    SaveManager* save = nullptr;
    GamePanel* panel = nullptr;
};

// What the callbacks of an animation reported.
struct Calls {
    std::vector<std::pair<Id, bool>> seen;
    // The returned callback keeps a pointer to this Calls, so the object must stay where it is for
    // as long as an animation can still complete.
    CurrencyAmountHolder::Completion Recorder() {
        return [this](Id id, bool flew) { seen.emplace_back(id, flew); };
    }
};

}  // namespace

// Every show writes money and junk from the save as plain digits, so amounts that changed while the
// panel was hidden (or before its first show) are right; with money gates the key counter is left alone.
TEST(GamePanel, ShowingThePanelWritesTheSavedAmountsAndTheLevel) {
    Hud hud;
    // All of this happens before the first show, so the panel can have the amounts only by reading
    // the save when it is shown.
    hud.save->IncreaseCurrentCurrencyAmount(1234567);
    hud.save->AddCollectedJunk(JunkID::Bottle);
    hud.save->AddCollectedJunk(JunkID::Tire);
    hud.save->IncreaseCollectedGateKeyAmount();
    hud.save->IncreaseLevelCounter();

    hud.Show(true);
    EXPECT_EQ(hud.Shown(Id::Money), "1234567");
    EXPECT_EQ(hud.Shown(Id::Junk), "2");
    EXPECT_EQ(hud.panel->levelText->text, "Level " + std::to_string(hud.save->GetLevelCounter()));
    EXPECT_FALSE(hud.Counter(Id::GateKey).gameObject().activeSelf());
    // The save holds one key by now, yet the text keeps its built value, because with money gates
    // the show does not write this counter.
    EXPECT_EQ(hud.Shown(Id::GateKey), "0");
    EXPECT_TRUE(hud.panel->powerUpsHolderPanel->activeSelf());

    hud.Show(false);
    EXPECT_FALSE(hud.panel->powerUpsHolderPanel->activeSelf());
    // Changed while hidden: 1234567 - 567 = 1234000 has to appear on the next show without any
    // call to the counter.
    hud.save->DecreaseCurrentCurrencyAmount(567);
    hud.Show(true);
    EXPECT_EQ(hud.Shown(Id::Money), "1234000");
}

TEST(GamePanel, WithKeyGatesShowingThePanelShowsTheKeyCounterWithTheSavedKeys) {
    Hud hud(true);
    hud.save->IncreaseCollectedGateKeyAmount();
    hud.save->IncreaseCollectedGateKeyAmount();

    hud.Show(true);
    EXPECT_TRUE(hud.Counter(Id::GateKey).gameObject().activeSelf());
    EXPECT_EQ(hud.Shown(Id::GateKey), "2");
    EXPECT_EQ(hud.Shown(Id::Money), "0");
}

TEST(GamePanel, AnimatingToTheAmountAlreadyShownDoesNothingAndNeverCallsBack) {
    for (Anim type : {Anim::Normal, Anim::Counter}) {
        // A fresh Hud for each type keeps the clock and the counter state of one case out of the
        // next.
        Hud hud;
        hud.Show(true);
        hud.panel->SetCurrencyAmountText(Id::Money, 40);
        Calls calls;
        hud.panel->AnimateCurrencyAmountText(Id::Money, type, 40, calls.Recorder());
        EXPECT_FALSE(hud.Counter(Id::Money).IsAnimating()) << ToString(type);
        // Longer than either kind of animation takes, so a late callback or a leftover pulse would
        // show up in the checks below.
        hud.engine.StepSeconds(3.0);
        EXPECT_TRUE(calls.seen.empty()) << ToString(type);
        EXPECT_EQ(hud.Scale(Id::Money), 1.0f) << ToString(type);
        EXPECT_EQ(hud.Shown(Id::Money), "40") << ToString(type);
    }
}

// A rise tints green, a fall red; the amount is there at the top of the pulse (Normal) or counted to
// (Counter); afterwards the text is back at scale 1 in its own colour and the callback has run once.
TEST(GamePanel, ARiseTintsGreenAFallRedAndTheTextComesBackToRest) {
    struct Case {
        Anim type;
        int from, to;
        Color tint;
    };
    const Case cases[] = {
        {Anim::Normal, 10, 250, Color(0.0f, 1.0f, 0.0f)},
        {Anim::Normal, 250, 10, Color(1.0f, 0.0f, 0.0f)},
        {Anim::Counter, 0, 1234567, Color(0.0f, 1.0f, 0.0f)},
        {Anim::Counter, 900, 300, Color(1.0f, 0.0f, 0.0f)},
    };
    for (const Case& c : cases) {
        Hud hud;
        hud.Show(true);
        const Color initial = hud.TextOf(Id::Money).color;
        // The start amount is written directly, because the direction, and with it the tint, comes
        // from comparing the new amount with the one on the counter: 250 to 10 is a fall and turns
        // red.
        hud.panel->SetCurrencyAmountText(Id::Money, c.from);
        Calls calls;
        hud.panel->AnimateCurrencyAmountText(Id::Money, c.type, c.to, calls.Recorder());
        EXPECT_TRUE(hud.Counter(Id::Money).IsAnimating());

        hud.engine.StepSeconds(0.32);  // the top of the pulse
        EXPECT_TRUE(Near(hud.TextOf(Id::Money).color, c.tint)) << ToString(c.type) << " " << c.from;
        EXPECT_NEAR(hud.Scale(Id::Money), hud.panel->panelSettings.textScaleIncreaseAmount, 0.01f);
        if (c.type == Anim::Counter) {
            // Now 0.72 s in, past the pulse's peak and inside the count, so the number must lie
            // strictly between both ends.
            hud.engine.StepSeconds(0.4);
            // std::stoi stops at the first character that is not a digit, so this only places the
            // number in its range. Digit grouping is caught by the full string comparison at the
            // end.
            const int midway = std::stoi(hud.Shown(Id::Money));
            EXPECT_GT(midway, std::min(c.from, c.to)) << "counting, " << c.from;
            EXPECT_LT(midway, std::max(c.from, c.to)) << "counting, " << c.from;
        } else {
            EXPECT_EQ(hud.Shown(Id::Money), std::to_string(c.to));
        }

        hud.engine.StepSeconds(1.5);
        EXPECT_EQ(hud.Shown(Id::Money), std::to_string(c.to)) << "no digit grouping, no separators";
        EXPECT_EQ(hud.Scale(Id::Money), 1.0f);
        EXPECT_TRUE(Near(hud.TextOf(Id::Money).color, initial));
        EXPECT_FALSE(hud.Counter(Id::Money).IsAnimating());
        // One entry, and its flag is false because the amount came straight from an animation and
        // not from a burst.
        EXPECT_EQ(calls.seen, (std::vector<std::pair<Id, bool>>{{Id::Money, false}}));
    }
}

// While a counter animates a second animation is dropped, its callback never runs; a direct write
// still lands.
TEST(GamePanel, ARequestWhileTheCounterAnimatesIsDroppedButADirectWriteLands) {
    Hud hud;
    hud.Show(true);
    Calls first, second;
    hud.panel->AnimateCurrencyAmountText(Id::Junk, Anim::Normal, 2, first.Recorder());
    // Comes in the same frame as the first request, which shows that the counter is busy from the
    // call itself and not from the next step on.
    hud.panel->AnimateCurrencyAmountText(Id::Junk, Anim::Normal, 5, second.Recorder());
    hud.engine.StepSeconds(0.1);
    // Lands in the middle of the pulse. The text is checked before time moves on, so the write
    // must take effect at once.
    hud.panel->SetCurrencyAmountText(Id::Junk, 3);
    EXPECT_EQ(hud.Shown(Id::Junk), "3");
    hud.engine.StepSeconds(1.0);
    EXPECT_EQ(first.seen.size(), 1u);
    EXPECT_TRUE(second.seen.empty());
}

// The count-up belongs to its counter: whatever comes after it (the panel shown again, a direct write, a
// new animation) is what the counter ends on, never the count-up's older amount.
TEST(GamePanel, ACountUpNeverOverwritesWhatCameAfterIt) {
    enum class After { PanelShownAgain, DirectWrite, NewAnimation };
    for (After after : {After::PanelShownAgain, After::DirectWrite, After::NewAnimation}) {
        Hud hud;
        hud.Show(true);
        const Color initial = hud.TextOf(Id::Money).color;
        hud.panel->AnimateCurrencyAmountText(Id::Money, Anim::Counter, 5000);
        hud.engine.StepSeconds(0.6);  // counting

        int expected = 0;
        switch (after) {
            case After::PanelShownAgain:
                // The save goes to 700 while the count-up heads for 5000, an amount that was never
                // saved. The two differ, so the final text tells which of them won.
                hud.save->IncreaseCurrentCurrencyAmount(700);
                hud.Show(false);
                hud.Show(true);
                // Checked without a step in between: hiding and showing must put scale, colour and
                // the busy state back at once, not over the following frames.
                EXPECT_EQ(hud.Scale(Id::Money), 1.0f);
                EXPECT_TRUE(Near(hud.TextOf(Id::Money).color, initial));
                EXPECT_FALSE(hud.Counter(Id::Money).IsAnimating());
                expected = 700;
                break;
            case After::DirectWrite:
                hud.panel->SetCurrencyAmountText(Id::Money, 42);
                expected = 42;
                break;
            case After::NewAnimation:
                // Goes to the counter directly, since the panel's own AnimateCurrencyAmountText is
                // dropped while the counter is animating.
                hud.Counter(Id::Money).AnimateNormal(77, hud.panel->panelSettings);
                expected = 77;
                break;
        }
        // Long enough for the count to 5000 to have finished had it kept running, so any late
        // write of it would be seen.
        hud.engine.StepSeconds(2.0);
        EXPECT_EQ(hud.Shown(Id::Money), std::to_string(expected)) << static_cast<int>(after);
    }
}

// Fifteen icons scatter and fly into the counter; with Counter the count-up runs to the amount, the
// callback comes once with (id, true), and every icon is gone.
TEST(GamePanel, ABurstFliesItsIconsIntoTheCounterAndCallsBackOnce) {
    Hud hud;
    hud.Show(true);
    RectTransform& source = *hud.panel->levelText->GetComponent<RectTransform>();
    Calls calls;
    hud.panel->CreateFlyingCurrencies(Id::Money, Anim::Counter, 900, &source, calls.Recorder());
    // This is a reference to the panel's own list, filled by the call above, so the checks further
    // down see the same entries later in the flight.
    const std::vector<Ref<GameObject>>& icons = hud.panel->CreatedFlyingCurrencies(Id::Money);
    ASSERT_EQ(icons.size(), 15u);
    // The counter is busy from the start of the burst, well before an icon arrives, so other
    // requests are held off for the whole flight.
    EXPECT_TRUE(hud.Counter(Id::Money).IsAnimating());
    // Icons start as children of the source and are moved under the counter for the flight. The
    // last-created one is checked below, at a time when its scatter has ended.
    EXPECT_EQ(icons.front()->transform().parent(), &source.transform());

    hud.engine.StepSeconds(0.9);  // scattered, on the way to the counter
    EXPECT_EQ(icons.back()->transform().parent(), &hud.Counter(Id::Money).transform());
    hud.engine.StepSeconds(3.0);
    EXPECT_EQ(calls.seen, (std::vector<std::pair<Id, bool>>{{Id::Money, true}}));
    EXPECT_EQ(hud.engine.log().Count("Fly Completed!"), 1);
    EXPECT_EQ(hud.Shown(Id::Money), "900");
    EXPECT_FALSE(hud.Counter(Id::Money).IsAnimating());
    for (const Ref<GameObject>& icon : icons) EXPECT_FALSE(icon);
}

// The creation index decides, not the order of arrival: the last-created icon calls back even when it
// lands first, and the count-up waits for the first-created one.
TEST(GamePanel, ABurstsIconsLandingOutOfOrderStillCountFromTheFirstCreatedAndEndWithTheLast) {
    Hud hud;
    hud.Show(true);
    RectTransform& source = *hud.panel->levelText->GetComponent<RectTransform>();
    Calls calls;
    hud.panel->CreateFlyingCurrencies(Id::Junk, Anim::Counter, 6, &source, calls.Recorder());
    // A copy, unlike in the test above: icons are picked by creation index after others have
    // landed, so the indices must not depend on what the panel does with its list.
    const std::vector<Ref<GameObject>> icons = hud.panel->CreatedFlyingCurrencies(Id::Junk);
    ASSERT_EQ(icons.size(), 15u);
    // Lands one icon now: its scatter ends, then its flight.
    auto land = [&](const Ref<GameObject>& icon) {
        RectTransform& rect = *icon->GetComponent<RectTransform>();
        Tweens::KillAll(rect, true);
        // Not a repeat of the line above: the flight starts only when the scatter completes, so
        // the first call cannot reach it. The first call ends the scatter and thereby starts the
        // flight; this one ends the flight.
        Tweens::KillAll(rect, true);
    };

    // Index 14 of 15 lands first. It reports the completion and frees the counter at once,
    // although fourteen icons are still on their way.
    land(icons.back());
    EXPECT_EQ(calls.seen, (std::vector<std::pair<Id, bool>>{{Id::Junk, true}}));
    EXPECT_FALSE(hud.Counter(Id::Junk).IsAnimating());
    hud.engine.StepSeconds(0.5);
    EXPECT_EQ(hud.Shown(Id::Junk), "0") << "no count-up before the first-created icon lands";

    // An icon from the middle of the list has neither role, so its landing starts no count and
    // reports nothing.
    land(icons[7]);
    hud.engine.StepSeconds(0.5);
    EXPECT_EQ(hud.Shown(Id::Junk), "0");

    // Index 0 finally starts the count from 0 to 6. The callback has already been used, so the
    // number of calls stays at one.
    land(icons.front());
    hud.engine.StepSeconds(2.0);
    EXPECT_EQ(hud.Shown(Id::Junk), "6");
    EXPECT_EQ(calls.seen.size(), 1u);
}

// A burst needs something to fly; without it the amount still arrives and the caller still hears.
TEST(GamePanel, ABurstWithoutASourceAnimatesTheAmountAtOnce) {
    Hud hud;
    hud.Show(true);
    Calls calls;
    hud.panel->CreateFlyingCurrencies(Id::Money, Anim::Normal, 30, nullptr, calls.Recorder());
    // The callback has run before any time passes, and with true, the same flag as a real burst,
    // so a caller need not tell the two apart. The amount itself still takes its normal animation.
    EXPECT_EQ(calls.seen, (std::vector<std::pair<Id, bool>>{{Id::Money, true}}));
    hud.engine.StepSeconds(1.0);
    EXPECT_EQ(hud.Shown(Id::Money), "30");
    EXPECT_TRUE(hud.panel->CreatedFlyingCurrencies(Id::Money).empty());
}

// The junk pick-up that reaches the capacity shows the warning (also behind another panel); the next
// check, the shredder's after it takes junk, hides it.
TEST(GamePanel, TheJunkFullWarningShowsAtCapacityAndTheNextCheckHidesIt) {
    Hud hud;
    hud.Show(true);
    GameObject& warning = *hud.panel->junkMaxCapacityWarning;
    for (int i = 0; i < maxJunk; ++i) {
        EXPECT_FALSE(warning.activeSelf()) << i;
        // The save is changed before the event is raised, because the event carries no amount. At
        // i = 2 the count becomes 3, equal to the capacity, and the warning appears after the
        // loop.
        hud.save->AddCollectedJunk(JunkID::Bottle);
        EventManager::Get<JunkCollected>().Execute();
    }
    EXPECT_TRUE(warning.activeSelf());

    // Takes the count from 3 to 2, so the check that follows finds room again.
    hud.save->RemoveLastCollectedJunk();
    hud.panel->CheckMaxJunkCapReached();
    EXPECT_FALSE(warning.activeSelf());

    hud.Show(false);
    hud.save->AddCollectedJunk(JunkID::Bottle);
    hud.panel->CheckMaxJunkCapReached();
    EXPECT_TRUE(warning.activeSelf()) << "set while the panel is hidden";
    EventManager::Get<JunkCollected>().Execute();
    EXPECT_TRUE(warning.activeSelf()) << "a hidden panel does not hear pick-ups";
}

TEST(GamePanel, TheHintTheMessagesTheJunkPulseAndArrowFollowTheirCalls) {
    Hud hud;
    // Raised while the panel is hidden, so the hint must survive it; the same event after
    // Show(true) removes it.
    EventManager::Get<FingerDown>().Execute();
    EXPECT_TRUE(hud.panel->dragToMoveTutorial->activeSelf()) << "a hidden panel does not hear touches";
    hud.Show(true);
    EventManager::Get<FingerDown>().Execute();
    EXPECT_FALSE(hud.panel->dragToMoveTutorial->activeSelf());

    // Both messages run at the same time on separate texts. After 0.6 s both are up; after 3.6 s
    // the general one has gone by itself, while this one waits for its explicit false.
    hud.panel->SetReleaseToDigTextActive(true);
    hud.panel->ShowGeneralPurposeWarningText("NOT ENOUGH MONEY!");
    hud.engine.StepSeconds(0.6);
    EXPECT_TRUE(hud.panel->releaseToDigText->isActive());
    EXPECT_EQ(hud.panel->releaseToDigText->warningText->text, GameHudBuilder::releaseToDigMessage);
    EXPECT_EQ(hud.panel->generalPurposeWarningText->warningText->text, "NOT ENOUGH MONEY!");
    EXPECT_TRUE(hud.panel->generalPurposeWarningText->isActive());
    hud.engine.StepSeconds(3.0);
    EXPECT_TRUE(hud.panel->releaseToDigText->isActive()) << "it stays until the first dig";
    EXPECT_FALSE(hud.panel->generalPurposeWarningText->isActive());
    hud.panel->SetReleaseToDigTextActive(false);
    EXPECT_FALSE(hud.panel->releaseToDigText->isActive());

    // The pulse works on the counter's icon and not on its text, whose scale belongs to the amount
    // animations.
    Transform& junkIcon = hud.Counter(Id::Junk).CurrencyImage()->transform();
    hud.panel->SetJunkIndicatorAnimationActive(true);
    hud.panel->SetJunkArrowIndicatorActive(true);
    hud.engine.StepSeconds(0.25);
    EXPECT_GT(junkIcon.localScale().x, 1.05f);
    EXPECT_TRUE(hud.panel->junkArrowIndicator->activeSelf());
    hud.panel->SetJunkIndicatorAnimationActive(false);
    hud.panel->SetJunkArrowIndicatorActive(false);
    // Read straight after the stop, with no step: ending the pulse must restore the scale exactly,
    // not leave it at the size it had reached.
    EXPECT_EQ(junkIcon.localScale().x, 1.0f);
    EXPECT_FALSE(hud.panel->junkArrowIndicator->activeSelf());
}

// A collected key's icon starts where the key is seen and lands on the key counter's icon, shrinking,
// then goes back to its pool.
TEST(GamePanel, AFlyingImageGoesFromTheItemOnScreenToTheCountersIconAndBackToItsPool) {
    Hud hud(true);
    PoolManager& pools = GameObject::Create("PoolManager")
                             .AddComponent<PoolManager>(std::vector<PoolManager::ObjectPool>{
                                 {ItemTemplates::FlyingGateKeyImage(), 1, Pools::Types::FlyingGateKeyImage}});
    GameObject& cameraObject = GameObject::Create("Camera");
    cameraObject.transform().SetPosition(Vector3(0.0f, 10.0f, -10.0f));
    cameraObject.transform().SetEulerAngles(Vector3(45.0f, 0.0f, 0.0f));
    const Camera& camera = cameraObject.AddComponent<Camera>();
    hud.Show(true);
    hud.engine.Step();

    const Vector3 item(1.0f, 0.5f, 2.0f);
    hud.panel->CreateFlyingImage(Id::GateKey, Pools::Types::FlyingGateKeyImage, item);
    GameObject& icon = *pools.GetObjectPool(Pools::Types::FlyingGateKeyImage)->TempObject();
    RectTransform& rect = *icon.GetComponent<RectTransform>();
    // The expected start is the camera's own projection of the item. The icon is already a child
    // of the counter, so positions are compared on screen and not in the parent's space.
    const Vector3 seen = camera.WorldToScreenPoint(item);
    const Vector2 start = UiPlacement::ScreenPosition(rect);
    EXPECT_NEAR(start.x, seen.x, 0.5f);
    EXPECT_NEAR(start.y, seen.y, 0.5f);
    EXPECT_EQ(icon.transform().parent(), &hud.Counter(Id::GateKey).transform());

    hud.engine.StepSeconds(GamePanel::flyingImageDuration - 0.05);
    const Vector2 landing =
        UiPlacement::ScreenPosition(*hud.Counter(Id::GateKey).CurrencyImage()->GetComponent<RectTransform>());
    const float trip = glm::length(start - landing);
    // Makes sure that the icon had a real way to go. It also keeps the 3 percent tolerance
    // meaningful: a trip of 400 pixels allows 12 at this point.
    ASSERT_GT(trip, 100.0f);
    EXPECT_LT(glm::length(UiPlacement::ScreenPosition(rect) - landing), 0.03f * trip) << "nearly there";
    EXPECT_LT(icon.transform().localScale().x, 0.3f);
    // Moves from 0.05 s before the end of the flight to 0.05 s after it, by which time the icon
    // must be passive in its pool.
    hud.engine.StepSeconds(0.1);
    EXPECT_TRUE(pools.GetObjectPool(Pools::Types::FlyingGateKeyImage)->IsPassive(icon));
}
