/*
 * Builds the popups opened from the town and the levels as children of the canvas and stores each
 * one in its UIManager field. The panels pass through AddPanel, which makes an inactive, stretched
 * object and sets its type and popup flag; building panels then get their title and upgrade list
 * from BuildingPanelBuilder. The museum and worker panels need a second step, because their hire
 * controls and upgrade container are wired by hand on the card that the builder has made.
 */
#include "content/scenes/TownAndLevelPanels.h"

#include <utility>
#include <vector>

#include "content/shapes/UiLook.h"
#include "content/ui/BuildingPanelBuilder.h"
#include "game/ui/offers/RewardedMoneyPilePanel.h"
#include "game/ui/panels/BuildingPanel.h"
#include "game/ui/panels/IndependentBuyButtonsHolder.h"
#include "game/ui/panels/IndependentRewardedButtonHolder.h"
#include "game/ui/widgets/RewardedButton.h"
#include "game/ui/panels/MuseumBuildingPanel.h"
#include "game/ui/panels/UIManager.h"
#include "game/ui/panels/UpgradeHoldersContainer.h"
#include "game/ui/panels/WorkerBuildingPanel.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace {

// T has to be a component with the panelType and isAlwaysPopup fields. The object is switched off
// before the panel component goes on, so both fields are set while it is inactive.
template <class T>
T& AddPanel(GameObject& canvas, const char* name, Panel::Type type, bool popup) {
    GameObject& object = GameObject::Create(name, canvas.transform());
    object.SetActive(false);  // shown by the panel manager
    object.AddComponent<RectTransform>().Stretch();
    T& panel = object.AddComponent<T>();
    panel.panelType = type;
    panel.isAlwaysPopup = popup;
    return panel;
}

// Both anchors sit on the parent's middle, so position is an offset from that centre and size is
// the real size instead of a difference from the parent. It adds the RectTransform itself, so pass
// an object that has none yet.
RectTransform& Centred(GameObject& object, Vector2 position, Vector2 size) {
    RectTransform& rect = object.AddComponent<RectTransform>();
    rect.anchorMin = rect.anchorMax = Vector2(0.5f, 0.5f);
    rect.anchoredPosition = position;
    rect.sizeDelta = size;
    return rect;
}

// A building panel: a popup over the HUD, so the money stays in sight while buying.
template <class T>
T& AddBuildingPanel(GameObject& canvas, const char* name, Panel::Type type, const char* title,
                    std::vector<UpgradeType> types) {
    T& panel = AddPanel<T>(canvas, name, type, true);
    BuildingPanelBuilder::Build(panel, title, std::move(types));
    return panel;
}

}  // namespace

void AddTownAndLevelPanels(GameObject& canvas, UIManager& ui) {
    auto& pile = AddPanel<RewardedMoneyPilePanel>(canvas, "RewardedMoneyPilePanel",
                                                  Panel::Type::RewardedMoneyPile, true);
    GameObject& description = GameObject::Create("Description", pile.transform());
    Centred(description, Vector2(0.0f, 120.0f), Vector2(700.0f, 100.0f));
    Text& text = description.AddComponent<Text>();
    text.fontSize = 48.0f;
    // The text only informs, so it is kept from catching clicks.
    text.raycastTarget = false;
    pile.descriptionText = text;
    // Watch only: the pile is paid for with an advertisement.
    IndependentRewardedButtonHolder& holder = pile.gameObject().AddComponent<IndependentRewardedButtonHolder>();
    // The holder sits on the panel object itself, while its button is a child of the panel; the
    // panel then gets the holder, not the button.
    holder.rewardedButton = BuildingPanelBuilder::AddRewardedButton(pile.gameObject(), "GetMoneyButton",
                                                                    Vector2(0.0f, -40.0f), Vector2(520.0f, 140.0f));
    pile.getMoneyButtonHolder = holder;
    ui.rewardedMoneyPilePanel = &pile;

    using U = UpgradeType;
    // Done ahead of the first building panel, since every AddBuildingPanel call below goes through
    // the same builder.
    BuildingPanelBuilder::RegisterTemplates();
    ui.upgradeBuildingPanel = &AddBuildingPanel<BuildingPanel>(
        canvas, "UpgradeBuildingPanel", Panel::Type::UpgradeBuilding, "UPGRADES",
        {U::PlayerMovementSpeed, U::PlayerDigSpeed, U::PlayerDigPower, U::PlayerStackCapacity});
    ui.salesBuildingPanel =
        &AddBuildingPanel<BuildingPanel>(canvas, "SalesBuildingPanel", Panel::Type::SalesBuilding, "SALES",
                                         {U::SalesBuildingSellCapacity, U::SalesBuildingExchangeSpeed});
    ui.siftingBuildingPanel = &AddBuildingPanel<BuildingPanel>(
        canvas, "SiftingBuildingPanel", Panel::Type::SiftingBuilding, "SIFTING",
        {U::SiftingBuildingProcessSpeed, U::SiftingBuildingCapacity, U::SiftingBuildingProcessQuality});
    auto& museum = AddBuildingPanel<MuseumBuildingPanel>(
        canvas, "MuseumBuildingPanel", Panel::Type::MuseumBuilding, "MUSEUM",
        {U::MuseumCustomerSpeed, U::MuseumQueueCap, U::MuseumTicketPrice});
    GameObject& museumCard = BuildingPanelBuilder::CardOf(museum);
    // The container comes from the Build step inside AddBuildingPanel, so this lookup has to
    // follow it. The panel is still inactive here, which is why the search is told to include
    // inactive objects.
    museum.upgradeHoldersContainer = museumCard.GetComponentInChildren<UpgradeHoldersContainer>(true);
    GameObject& cashier = GameObject::Create("HireCashier", museumCard.transform());
    // The block is 300 high around y -330, so it takes up y -480 to -180 on the card. The label
    // and the buttons are its children, and moving the block moves both.
    UiLook::Place(cashier, Vector2(0.5f), Vector2(0.5f), Vector2(0.0f, -330.0f), Vector2(900.0f, 300.0f));
    UiLook::Label(cashier, "HireCashierText", "HIRE CASHIER", UiLook::bodyFontSize, Vector2(0.0f, 80.0f),
                  Vector2(800.0f, 70.0f));
    museum.hireCashierHolder =
        BuildingPanelBuilder::AddBuyTrio(cashier, "HireCashierButtons", Vector2(0.0f, -40.0f));
    ui.museumBuildingPanel = &museum;

    // Same wiring as the museum's, except that the hire label and buttons are placed straight on
    // the card with no block around them.
    auto& workers =
        AddBuildingPanel<WorkerBuildingPanel>(canvas, "WorkerBuildingPanel", Panel::Type::WorkerBuilding,
                                              "WORKERS", {U::WorkerMovementSpeed, U::WorkerStackCapacity});
    GameObject& workerCard = BuildingPanelBuilder::CardOf(workers);
    workers.upgradeHoldersContainer = workerCard.GetComponentInChildren<UpgradeHoldersContainer>(true);
    // Starts empty, unlike the museum's fixed caption, and is handed to the panel as
    // hireWorkerText.
    workers.hireWorkerText = UiLook::Label(workerCard, "HireWorkerText", "", UiLook::bodyFontSize,
                                           Vector2(0.0f, -120.0f), Vector2(800.0f, 70.0f));
    workers.hireWorkerHolder =
        BuildingPanelBuilder::AddBuyTrio(workerCard, "HireWorkerButtons", Vector2(0.0f, -240.0f));
    ui.workerBuildingPanel = &workers;

    // With no hire controls to wire, the plain BuildingPanel is enough here, as it is for
    // upgrades, sales and sifting.
    ui.shredderBuildingPanel = &AddBuildingPanel<BuildingPanel>(
        canvas, "ShredderBuildingPanel", Panel::Type::ShredderBuilding, "SHREDDER",
        {U::ShredderBuildingProcessSpeed, U::ShredderBuildingJunkValue, U::ShredderBuildingCapacity});
}
