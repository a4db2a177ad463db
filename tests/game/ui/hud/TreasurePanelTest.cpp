#include "game/ui/hud/TreasurePanel.h"

#include <gtest/gtest.h>

#include <vector>

#include "content/treasures/TreasureTemplates.h"
#include "game/framework/save/SaveManager.h"
#include "game/gameplay/collectables/Treasure.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "support/TestEngine.h"

namespace {

bool Shown(const Ref<Button>& button) {
    return button && button->gameObject().activeInHierarchy();
}

struct Buttons {
    bool free, watch, pay, greyed;
    bool operator==(const Buttons&) const = default;
};

Buttons ShownButtons(const TreasurePanel& panel) {
    return {Shown(panel.sendToMuseumFreeButton), Shown(panel.sendToMuseumWithRewardedButton),
            Shown(panel.sendToMuseumWithMoneyButton), Shown(panel.sendToMuseumWithMoneyButtonGrayedOut)};
}

void PrintTo(const Buttons& b, std::ostream* out) {
    *out << "free " << b.free << " watch " << b.watch << " pay " << b.pay << " greyed " << b.greyed;
}

class TreasurePanelTest : public ::testing::Test {
protected:
    TestEngine engine;
    SaveManager& save = engine.Spawn<SaveManager>("SaveManager");
    GameObject& treasure = Instantiate(TreasureTemplates::Treasure(TreasureID::Shield));
    TreasurePanel& panel = *treasure.GetComponentInChildren<TreasurePanel>(true);

    void Open() { panel.gameObject().SetActive(true); }
    void Close() { panel.gameObject().SetActive(false); }
};

}  // namespace

// Free below two collected treasures, then watch beside pay (money at least the price) or its greyed-out
// twin (money short).
TEST_F(TreasurePanelTest, TheButtonsFollowTheCollectedCountAndTheMoneyAgainstThePrice) {
    panel.SetPriceText(500);
    struct Case {
        int collected;
        int money;
        Buttons shown;
    };
    const std::vector<Case> cases = {
        {0, 10000, {true, false, false, false}}, {1, 0, {true, false, false, false}},
        {2, 500, {false, true, true, false}},    {2, 499, {false, true, false, true}},
        {5, 0, {false, true, false, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.collected << " collected, money " << c.money);
        save.state.collectedTreasures.assign(static_cast<std::size_t>(c.collected), TreasureID::Crown);
        save.state.currentCurrencyAmount = c.money;
        Open();
        EXPECT_EQ(ShownButtons(panel), c.shown);
        Close();
    }
}

// The choice is made as the panel opens: money gained while it stands open changes nothing until it opens
// again.
TEST_F(TreasurePanelTest, MoneyGainedWhileOpenShowsOnlyAtTheNextOpening) {
    panel.SetPriceText(300);
    save.state.collectedTreasures.assign(3, TreasureID::Crown);
    Open();
    EXPECT_TRUE(Shown(panel.sendToMuseumWithMoneyButtonGrayedOut));
    save.IncreaseCurrentCurrencyAmount(300);
    engine.Step(5);
    EXPECT_TRUE(Shown(panel.sendToMuseumWithMoneyButtonGrayedOut));
    Close();
    Open();
    EXPECT_TRUE(Shown(panel.sendToMuseumWithMoneyButton));
    EXPECT_FALSE(Shown(panel.sendToMuseumWithMoneyButtonGrayedOut));
}

// The price shows in its short form on both pay buttons; a treasure's own price is on them from the start
// and a new one above 0 replaces it.
TEST_F(TreasurePanelTest, ThePriceShowsShortOnBothPayButtons) {
    EXPECT_EQ(panel.priceText->text, std::to_string(TreasureTemplates::SendPrice(TreasureID::Shield)));
    Treasure& owner = *treasure.GetComponent<Treasure>();
    owner.SetTreasurePrice(1500);
    EXPECT_EQ(panel.priceText->text, "1.5K");
    EXPECT_EQ(panel.priceTextGrayedOut->text, "1.5K");
    EXPECT_EQ(panel.Price(), 1500);
    owner.SetTreasurePrice(0);
    EXPECT_EQ(owner.sendToMuseumPrice, 1500) << "0 keeps the price";
    panel.SetPriceText(2500000);
    EXPECT_EQ(panel.priceText->text, "2.5M");
}

// Each button reports its own notification, none crossed with another.
TEST_F(TreasurePanelTest, EachButtonReportsItsOwnClick) {
    struct Counter {
        int clicks = 0;
        void Count() { ++clicks; }
    } free, pay, greyed, watch;
    panel.SendToMuseumFreeButtonClicked.Add(Delegate<void()>(&free, &Counter::Count));
    panel.SendToMuseumWithMoneyButtonClicked.Add(Delegate<void()>(&pay, &Counter::Count));
    panel.SendToMuseumWithMoneyButtonGrayedOutClicked.Add(Delegate<void()>(&greyed, &Counter::Count));
    panel.SendToMuseumWithRewardedButtonClicked.Add(Delegate<void()>(&watch, &Counter::Count));
    // The treasure's own handlers would send it; these only count.
    treasure.GetComponent<Treasure>()->SetEnabled(false);

    Open();
    for (Button* button :
         {panel.sendToMuseumFreeButton.Get(), panel.sendToMuseumWithMoneyButton.Get(),
          panel.sendToMuseumWithMoneyButtonGrayedOut.Get(), panel.sendToMuseumWithRewardedButton.Get()}) {
        button->gameObject().SetActive(true);
        button->Click();
    }
    EXPECT_EQ(free.clicks, 1);
    EXPECT_EQ(pay.clicks, 1);
    EXPECT_EQ(greyed.clicks, 1);
    EXPECT_EQ(watch.clicks, 1);
}
