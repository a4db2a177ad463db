#include "content/scenes/TownAndLevelPanels.h"

#include <utility>
#include <vector>

#include "content/ui/BuildingPanelBuilder.h"
#include "game/ui/offers/RewardedMoneyPilePanel.h"
#include "game/ui/panels/BuildingPanel.h"
#include "game/ui/panels/MuseumBuildingPanel.h"
#include "game/ui/panels/UIManager.h"
#include "game/ui/panels/WorkerBuildingPanel.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace {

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
    text.raycastTarget = false;
    pile.descriptionText = text;
    GameObject& watch = GameObject::Create("GetMoneyButton", pile.transform());
    Centred(watch, Vector2(0.0f, -40.0f), Vector2(520.0f, 140.0f));
    watch.AddComponent<Image>().color = Color(0.25f, 0.70f, 0.30f, 1.0f);
    pile.getMoneyButton = watch.AddComponent<Button>();
    GameObject& label = GameObject::Create("GetMoneyLabel", watch.transform());
    label.AddComponent<RectTransform>().Stretch();
    Text& labelText = label.AddComponent<Text>();
    labelText.text = "WATCH";
    labelText.fontSize = 44.0f;
    labelText.raycastTarget = false;
    ui.rewardedMoneyPilePanel = &pile;

    using U = UpgradeType;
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
    ui.shredderBuildingPanel = &AddBuildingPanel<BuildingPanel>(
        canvas, "ShredderBuildingPanel", Panel::Type::ShredderBuilding, "SHREDDER",
        {U::ShredderBuildingProcessSpeed, U::ShredderBuildingJunkValue, U::ShredderBuildingCapacity});
}
