/*
 * Opens the museum and worker panels in a small town, clicks their hire buttons and compares
 * labels, prices, money and hired counts. HireScene supplies the shared state: a save that holds
 * the money, fixed prices, the two buildings and the two hidden panels. A test first calls
 * SetMoney, then activates a panel, then clicks, since the offer is read from a panel that is
 * open. The click handlers change the buildings and the save, and the assertions read both the
 * model and the visible text, so a panel that forgets to refresh after a hire fails here.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/ui/BuildingPanelBuilder.h"
#include "game/framework/data/GameDataManager.h"
#include "game/framework/save/SaveManager.h"
#include "game/framework/upgrades/GameUpgradesManager.h"
#include "game/framework/upgrades/UpgradeTarget.h"
#include "game/town/TownController.h"
#include "game/town/museum/MuseumBuilding.h"
#include "game/town/workers/Worker.h"
#include "game/town/workers/WorkerBuilding.h"
#include "game/ui/panels/IndependentBuyButtonsHolder.h"
#include "game/ui/panels/MuseumBuildingPanel.h"
#include "game/ui/panels/UpgradeHoldersContainer.h"
#include "game/ui/panels/WorkerBuildingPanel.h"
#include "game/ui/widgets/ButtonWithText.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "support/TestEngine.h"

namespace {

// The type has to match the one HireScene::Panel passes to the builder, because the worker test
// expects exactly one upgrade row for it.
Upgrade WorkerSpeed() {
    Upgrade upgrade;
    upgrade.upgradeType = UpgradeType::WorkerMovementSpeed;
    upgrade.upgradeName = "WORKER SPEED";
    upgrade.maxLevel = 5;
    upgrade.upgradeCosts = {0, 0, 50};
    return upgrade;
}

// Accepts null and then answers false. It asks for activity in the hierarchy, so a part that is
// itself active still counts as hidden while its panel is closed.
bool Shown(const Behaviour* part) {
    return part && part->gameObject().activeInHierarchy();
}

// A town holding a bare museum and a worker building of five slots, the tuning of their prices, and the
// two panels as the game builds them (hidden until opened).
struct HireScene {
    // Builds from the bottom up: save, tuning data and upgrades first, then the town, then the
    // panels that display it. The town and both panels are wired while inactive, so their
    // components have their fields set before they become active.
    HireScene() {
        save = &engine.Spawn<SaveManager>("SaveManager");
        GameData data;
        // Keeps the prices written below as the ones in force; the tests compare button labels
        // with these exact numbers.
        data.useRemoteConfigs = false;
        data.museumBuildingData.cashierPrice = 700;
        // One price per slot, picked by the number already hired: with 0 hired the offer asks 100,
        // with 2 hired it asks 300.
        data.workerBuildingData.workerPrices = {100, 200, 300, 400, 500};
        GameObject::Create("GameDataManager").AddComponent<GameDataManager>(data);
        GameObject::Create("GameUpgradesManager")
            .AddComponent<GameUpgradesManager>(std::vector<Upgrade>{WorkerSpeed()},
                                               std::vector<Upgrade>{WorkerSpeed()});

        GameObject& town = GameObject::Create("Town");
        // Holds back the whole subtree until building ids, upgrade target, worker template and
        // slots are set; the activation after the slot loop then starts it complete.
        town.SetActive(false);
        town.AddComponent<TownController>();
        GameObject& museumObject = GameObject::Create("Museum", town.transform());
        museum = &museumObject.AddComponent<MuseumBuilding>();
        museum->buildingID = BuildingID::Museum;
        GameObject& workerObject = GameObject::Create("Workers", town.transform());
        target = &workerObject.AddComponent<UpgradeTarget>();
        target->upgradeTargetID = "Worker";
        workers = &workerObject.AddComponent<WorkerBuilding>();
        workers->workerTemplate = Template("Worker", [](GameObject& root) { root.AddComponent<Worker>(); });
        // The number of transforms is the capacity shown as the second figure in "HIRE WORKER
        // (0/5)", so it has to agree with the five prices above.
        for (int i = 0; i < 5; ++i)
            workers->workerInitializeTransforms.emplace_back(
                GameObject::Create("Slot" + std::to_string(i), workerObject.transform()).transform());
        town.SetActive(true);

        GameObject& canvas = GameObject::Create("Canvas");
        canvas.AddComponent<Canvas>();
        canvas.AddComponent<RectTransform>();
        museumPanel = &Panel<MuseumBuildingPanel>(canvas, "MuseumPanel");
        GameObject& museumCard = BuildingPanelBuilder::CardOf(*museumPanel);
        museumPanel->hireCashierHolder = BuildingPanelBuilder::AddBuyTrio(museumCard, "Hire", Vector2(0.0f));
        workerPanel = &Panel<WorkerBuildingPanel>(canvas, "WorkerPanel");
        GameObject& workerCard = BuildingPanelBuilder::CardOf(*workerPanel);
        // The worker panel is still inactive at this point, so the search must take in inactive
        // objects.
        workerPanel->upgradeHoldersContainer =
            workerCard.GetComponentInChildren<UpgradeHoldersContainer>(true);
        workerPanel->hireWorkerHolder = BuildingPanelBuilder::AddBuyTrio(workerCard, "Hire", Vector2(0.0f));
        GameObject& text = GameObject::Create("HireText", workerCard.transform());
        text.AddComponent<RectTransform>();
        workerPanel->hireWorkerText = text.AddComponent<Text>();
        workerPanel->SetUpgradeTarget(target);
        // Advances two frames with everything wired, so a test begins with a scene that has
        // already run.
        engine.Step(2);
    }

    // Creates the panel object inactive and leaves it so; a test opens it by activating the
    // object. T must be a panel type that BuildingPanelBuilder::Build accepts.
    template <class T>
    T& Panel(GameObject& canvas, const char* name) {
        GameObject& object = GameObject::Create(name, canvas.transform());
        object.SetActive(false);
        object.AddComponent<RectTransform>().Stretch();
        T& panel = object.AddComponent<T>();
        BuildingPanelBuilder::Build(panel, name, {UpgradeType::WorkerMovementSpeed});
        return panel;
    }

    // Drains the balance to zero before adding, so the result is exactly the given amount whatever
    // the save started with.
    void SetMoney(int money) {
        save->DecreaseCurrentCurrencyAmount(save->GetCurrentCurrencyAmount());
        save->IncreaseCurrentCurrencyAmount(money);
    }
    // Switching off and on again makes the panel go through its opening a second time, which shows
    // whether it reads the current state or keeps an old one.
    static void Reopen(BuildingPanel& panel) {
        panel.gameObject().SetActive(false);
        panel.gameObject().SetActive(true);
    }
    // Reads the normal button's label if that button is visible and the grayed-out one's
    // otherwise. Call it with the panel open: under a closed panel the normal button counts as
    // hidden too, and the grayed-out label would be read.
    static std::string Price(const IndependentBuyButtonsHolder& trio) {
        const ButtonWithText* shown = Shown(trio.buttonWithTextNormal.Get())
                                          ? trio.buttonWithTextNormal.Get()
                                          : trio.buttonWithTextGrayedOut.Get();
        return shown->buttonText->text;
    }

    // Declared first so that it exists before the constructor body creates objects and outlives
    // the pointers below, which are borrowed and never deleted here.
    TestEngine engine;
    SaveManager* save = nullptr;
    MuseumBuilding* museum = nullptr;
    WorkerBuilding* workers = nullptr;
    UpgradeTarget* target = nullptr;
    MuseumBuildingPanel* museumPanel = nullptr;
    WorkerBuildingPanel* workerPanel = nullptr;
};

}  // namespace

// The cashier is offered at the museum's price until hired; the hire activates him and the offer stays
// away at later openings.
TEST(MuseumBuildingPanel, OffersTheCashierUntilHired) {
    HireScene scene;
    scene.SetMoney(750);
    scene.museumPanel->gameObject().SetActive(true);
    IndependentBuyButtonsHolder& hire = *scene.museumPanel->hireCashierHolder;
    ASSERT_TRUE(Shown(&hire));
    EXPECT_EQ(HireScene::Price(hire), "700");
    ASSERT_TRUE(hire.buttonWithTextNormal->GetButton()->Click());
    EXPECT_TRUE(scene.museum->IsCashierAvailable());
    // 750 minus the cashier's 700 leaves 50, so the price was taken exactly once.
    EXPECT_EQ(scene.save->GetCurrentCurrencyAmount(), 50);
    EXPECT_FALSE(Shown(&hire));
    HireScene::Reopen(*scene.museumPanel);
    EXPECT_FALSE(Shown(&hire));
}

// The hire offer names the hired count and the slots and asks the next hire's price; the worker upgrade
// rows show exactly while someone is hired, also when the hire came from elsewhere; a full house hides
// the offer.
TEST(WorkerBuildingPanel, HireOfferFollowsTheHiredCount) {
    HireScene scene;
    scene.SetMoney(10000);
    WorkerBuildingPanel& panel = *scene.workerPanel;
    IndependentBuyButtonsHolder& hire = *panel.hireWorkerHolder;
    panel.gameObject().SetActive(true);
    EXPECT_EQ(panel.hireWorkerText->text, "HIRE WORKER (0/5)");
    EXPECT_EQ(HireScene::Price(hire), "100");
    // With nobody hired there is no one to upgrade, so the rows stay hidden even though the panel
    // is open.
    EXPECT_FALSE(Shown(panel.upgradeHoldersContainer.Get()));

    ASSERT_TRUE(hire.buttonWithTextNormal->GetButton()->Click());
    EXPECT_EQ(scene.workers->HiredWorkerCount(), 1);
    EXPECT_EQ(panel.hireWorkerText->text, "HIRE WORKER (1/5)");
    EXPECT_EQ(HireScene::Price(hire), "200");
    ASSERT_TRUE(Shown(panel.upgradeHoldersContainer.Get()));
    EXPECT_EQ(panel.upgradeHoldersContainer->UpgradeHolders().size(), 1u);

    // The hire happens while the panel is closed, so the count of 2 and the price of 300 can be
    // right only if opening reads the building afresh.
    panel.gameObject().SetActive(false);
    scene.workers->CreateNewWorker();  // an accepted offer hires too
    panel.gameObject().SetActive(true);
    EXPECT_EQ(panel.hireWorkerText->text, "HIRE WORKER (2/5)");
    EXPECT_EQ(HireScene::Price(hire), "300");
    EXPECT_TRUE(Shown(panel.upgradeHoldersContainer.Get()));

    // Two are hired already, so three clicks fill the five slots. The assertion inside the loop
    // stops at the first click that is refused.
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(hire.buttonWithTextNormal->GetButton()->Click());
    EXPECT_EQ(scene.workers->HiredWorkerCount(), 5);
    // The second worker's 200 is missing from the sum because CreateNewWorker hired him directly,
    // without a payment. The other four cost 1300, which leaves 8700.
    EXPECT_EQ(scene.save->GetCurrentCurrencyAmount(), 10000 - 100 - 300 - 400 - 500);
    EXPECT_FALSE(Shown(&hire));
    EXPECT_FALSE(Shown(panel.hireWorkerText.Get()));
}
