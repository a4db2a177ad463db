#include "game/ui/hud/GamePanel.h"

#include <gtest/gtest.h>

#include <string>

#include "game/framework/data/GameDataManager.h"
#include "game/framework/save/SaveManager.h"
#include "game/gameplay/collectables/JunkID.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Text.h"
#include "support/TestEngine.h"

namespace {

using Id = CurrencyAmountHolderID;

// The HUD's three counters as a scene lays them out: each a holder object with its text, "0" at first;
// the key counter hidden until the panel shows it.
struct Hud {
    explicit Hud(bool keyGates) {
        save = &engine.Spawn<SaveManager>("SaveManager");
        GameData data;
        data.useRemoteConfigs = false;
        data.gateUnlockedWithKey = keyGates;
        GameObject::Create("GameDataManager").AddComponent<GameDataManager>(data);

        GameObject& object = GameObject::Create("GamePanel");
        object.SetActive(false);
        panel = &object.AddComponent<GamePanel>();
        for (Id id : {Id::Money, Id::Junk, Id::GateKey}) {
            GameObject& holder = GameObject::Create("Counter", object.transform());
            Text& text = GameObject::Create("AmountText", holder.transform()).AddComponent<Text>();
            text.text = "0";
            GamePanel::CurrencyCounter counter;
            counter.holderID = id;
            counter.currencyAmountText = text;
            counter.holder = holder;
            panel->currencyAmountHolders.push_back(counter);
        }
        Holder(Id::GateKey).SetActive(false);
        engine.Step();
    }

    void Show(bool shown) { panel->gameObject().SetActive(shown); }
    std::string Shown(Id id) const { return panel->GetCurrencyAmountHolder(id)->currencyAmountText->text; }
    GameObject& Holder(Id id) const { return *panel->GetCurrencyAmountHolder(id)->holder; }

    TestEngine engine;
    SaveManager* save = nullptr;
    GamePanel* panel = nullptr;
};

}  // namespace

// Every show writes money and junk from the save as plain digits, so amounts that changed while the
// panel was hidden (or before its first show) are right; with money gates the key counter is left alone.
TEST(GamePanel, ShowingThePanelWritesTheSavedMoneyAndJunk) {
    Hud hud(false);
    hud.save->IncreaseCurrentCurrencyAmount(1234567);
    hud.save->AddCollectedJunk(JunkID::Bottle);
    hud.save->AddCollectedJunk(JunkID::Tire);
    hud.save->IncreaseCollectedGateKeyAmount();

    hud.Show(true);
    EXPECT_EQ(hud.Shown(Id::Money), "1234567");
    EXPECT_EQ(hud.Shown(Id::Junk), "2");
    EXPECT_FALSE(hud.Holder(Id::GateKey).activeSelf());
    EXPECT_EQ(hud.Shown(Id::GateKey), "0");

    hud.Show(false);
    hud.save->DecreaseCurrentCurrencyAmount(567);
    hud.Show(true);
    EXPECT_EQ(hud.Shown(Id::Money), "1234000");
}

TEST(GamePanel, WithKeyGatesShowingThePanelShowsTheKeyCounterWithTheSavedKeys) {
    Hud hud(true);
    hud.save->IncreaseCollectedGateKeyAmount();
    hud.save->IncreaseCollectedGateKeyAmount();

    hud.Show(true);
    EXPECT_TRUE(hud.Holder(Id::GateKey).activeSelf());
    EXPECT_EQ(hud.Shown(Id::GateKey), "2");
    EXPECT_EQ(hud.Shown(Id::Money), "0");
}
