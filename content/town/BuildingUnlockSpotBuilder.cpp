/*
 * Builds the town's two pay-to-unlock spots from two layout records. BuildSpot makes the spot's
 * root with its save data, hangs what the player sees under one "Visuals" child and puts the money
 * taker beside that child. It then hands the same area, padlock, taker and panel to the unlock
 * controller, so the parts must exist before the controller is filled in. The visuals are switched
 * off last, and the savable objects go back to the caller.
 */
#include "content/town/BuildingUnlockSpotBuilder.h"

#include "content/town/ContentParts.h"
#include "content/town/SalesBuildingBuilder.h"
#include "content/town/SiftingBuildingBuilder.h"
#include "content/town/TownBlock.h"
#include "game/framework/save/SavableObject.h"
#include "game/framework/util/LockController.h"
#include "game/gameplay/takers/MoneyCollectableTaker.h"
#include "game/town/buildings/BuildingUnlockController.h"
#include "game/town/buildings/PlayerInteractionArea.h"
#include "game/ui/offers/GenericPanelWithRewardedButton.h"
#include "game/ui/widgets/RewardedButton.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace {

using ContentParts::Child;

// Filled by position, and the last four fields share a type, so swapped values still compile. The
// offsets are local to the spot: an areaOffset of z 2.5 on a spot at z -18 puts the area at town z
// -15.5.
struct SpotLayout {
    const char* id;
    BuildingID kind;
    Template buildingTemplate;
    Vector3 position;          // in the town, where the building will stand
    Vector3 areaOffset;        // the paying area, from there
    Vector3 silhouetteCentre;  // the ghost of the building, from there
    Vector3 silhouetteSize;
};

// The two rows share a canvas 1.2 high, measured from its middle: the description covers 0.05 to
// 0.55 and the button -0.55 to -0.05, leaving a gap of 0.1.
GenericPanelWithRewardedButton& BuildPanel(GameObject& visuals, Vector3 at) {
    GameObject& canvas = Child("UnlockPanel", visuals, at);
    canvas.AddComponent<Canvas>().renderMode = Canvas::RenderMode::WorldSpace;
    canvas.AddComponent<RectTransform>().sizeDelta = Vector2(2.4f, 1.2f);
    GenericPanelWithRewardedButton& panel = canvas.AddComponent<GenericPanelWithRewardedButton>();

    GameObject& description = Child("Description", canvas);
    RectTransform& descriptionRect = description.AddComponent<RectTransform>();
    descriptionRect.anchorMin = descriptionRect.anchorMax = Vector2(0.5f, 0.5f);
    descriptionRect.anchoredPosition = Vector2(0.0f, 0.3f);
    descriptionRect.sizeDelta = Vector2(2.4f, 0.5f);
    Text& text = description.AddComponent<Text>();
    text.text = "UNLOCK WITH AN AD";
    text.fontSize = 0.3f;
    text.raycastTarget = false;
    panel.panelDescriptionText = text;

    GameObject& watch = Child("WatchButton", canvas);
    RectTransform& watchRect = watch.AddComponent<RectTransform>();
    watchRect.anchorMin = watchRect.anchorMax = Vector2(0.5f, 0.5f);
    watchRect.anchoredPosition = Vector2(0.0f, -0.3f);
    watchRect.sizeDelta = Vector2(1.6f, 0.5f);
    watch.AddComponent<Image>().color = Palette::buttonWatch;  // pays with an advertisement
    RewardedButton& rewarded = watch.AddComponent<RewardedButton>();
    rewarded.button = watch.AddComponent<Button>();
    // Finds the image added a few lines above, so that image has to be there first.
    rewarded.background = watch.GetComponent<Image>();
    panel.rewardedButton = rewarded;
    GameObject& watchLabel = Child("WatchLabel", watch);
    watchLabel.AddComponent<RectTransform>().Stretch();
    Text& watchText = watchLabel.AddComponent<Text>();
    watchText.text = "WATCH";
    watchText.fontSize = 0.25f;
    watchText.raycastTarget = false;
    canvas.SetActive(false);  // shown while the player stands on the spot
    return panel;
}

LockController& BuildPadlock(GameObject& visuals, Vector3 at) {
    GameObject& padlock = Child("Padlock", visuals, at);
    TownBlock("PadlockBody", padlock, Vector3(0.0f), Vector3(0.8f, 0.7f, 0.3f),
              BuildingUnlockSpotColours::padlock);
    // The shackle hangs on a child of its own, so the lock bar can move without the body. It spans
    // 0.3 to 0.6 and the body's top is at 0.35, so the two overlap slightly and look joined.
    GameObject& shackle = Child("Shackle", padlock, Vector3(0.0f, 0.45f, 0.0f));
    TownBlock("PadlockShackle", shackle, Vector3(0.0f), Vector3(0.6f, 0.3f, 0.12f),
              BuildingUnlockSpotColours::shackle);
    LockController& lock = padlock.AddComponent<LockController>();
    lock.lockBar = shackle.transform();
    return lock;
}

Ref<SavableObject> BuildSpot(GameObject& town, const SpotLayout& layout) {
    GameObject& spot = Child(std::string(layout.id) + "Spot", town, layout.position);
    SavableObject& savable = spot.AddComponent<SavableObject>();
    savable.objectSaveData.guid = BuildingUnlockSpotGuid(layout.id);
    savable.objectSaveData.isPreplaced = true;
    savable.objectSaveData.isStatic = true;
    // Read as the town's objects load, before the town collects its buildings for their records.
    savable.objectSaveData.numOfFramesWaitingBeforeLoad = 0;

    // Hiding this one child hides the silhouette, area, padlock, price and panel together, while
    // the root and its controller stay active.
    GameObject& visuals = Child("Visuals", spot);
    GameObject& silhouette = TownBlock("Silhouette", visuals, layout.silhouetteCentre, layout.silhouetteSize,
                                       BuildingUnlockSpotColours::silhouette);
    PlayerInteractionArea& area =
        ContentParts::PlayerArea("UnlockArea", visuals, layout.areaOffset, Vector3(2.5f, 2.0f, 2.0f));
    // Beyond the area, so the camera behind the paying player sees them.
    const Vector3 sign = layout.areaOffset + Vector3(0.0f, 0.0f, 2.2f);
    // The three signs are stacked to miss one another: the padlock's top is at 2.2, the price's
    // canvas covers 2.225 to 2.975 and the panel 3.0 to 4.2. Changing one height or size means
    // checking its neighbours.
    LockController& padlock = BuildPadlock(visuals, sign + Vector3(0.0f, 1.6f, 0.0f));
    Text& price = ContentParts::WorldLabel("PriceLabel", visuals, sign + Vector3(0.0f, 2.6f, 0.0f), "", 0.5f,
                                           BuildingUnlockSpotColours::padlock);
    GenericPanelWithRewardedButton& panel = BuildPanel(visuals, sign + Vector3(0.0f, 3.6f, 0.0f));

    // Outside the visuals, so it is awake (and keeps what the spot loaded) while the spot is hidden.
    MoneyCollectableTaker& taker = Child("MoneyTaker", spot).AddComponent<MoneyCollectableTaker>();
    taker.playerInteractionArea = area;
    taker.takePoint = padlock.transform();
    taker.remainingAmountText = price;
    taker.takeFrequency = 0.05f;
    taker.constantTakeAmount = 0;
    taker.canTake = true;

    BuildingUnlockController& controller = spot.AddComponent<BuildingUnlockController>();
    // The same id also makes the record's guid and the spot's object name, so renaming it changes
    // the saved identity too.
    controller.buildingUnlockControllerID = layout.id;
    controller.buildingIDToUnlock = layout.kind;
    controller.buildingSubID = 1;
    controller.buildingTemplate = layout.buildingTemplate;
    controller.buildingSilhouette = silhouette;
    controller.moneyTaker = taker;
    controller.unlockPanel = panel;
    // The controller and the taker share this one area, so both go by the same visit of the
    // player.
    controller.playerInteractionArea = area;
    controller.lockController = padlock;
    controller.visualsHolder = visuals;
    // Comes after the wiring, which hands out references to objects under this holder.
    visuals.SetActive(false);  // the spot shows it once its kind is revealed
    return Ref<SavableObject>(savable);
}

}  // namespace

// "SecondSalesBuilding" gives "town-unlock-SecondSalesBuilding". Records saved under the old guid
// no longer match if the prefix or the id changes.
std::string BuildingUnlockSpotGuid(const std::string& spotID) {
    return "town-unlock-" + spotID;
}

std::vector<Ref<SavableObject>> BuildBuildingUnlockSpots(GameObject& town) {
    // The second sales building stands on the town's west side, its truck's round inside the town; the
    // second sifting building behind the first one.
    // The silhouettes are low ghosts of the buildings' houses, where those will stand.
    const SpotLayout sales{"SecondSalesBuilding",     BuildingID::Sale,
                           SalesBuildingTemplate(),   Vector3(-24.0f, 0.0f, 0.0f),
                           Vector3(0.0f, 0.0f, 2.5f), Vector3(1.15f, 0.5f, -11.75f),
                           Vector3(5.3f, 1.0f, 5.5f)};
    // Both silhouettes have their centre at half their height of 1, so they stand on the ground.
    // Here the ghost covers z -8 to -4.5 from the spot, which is -26 to -22.5 in the town.
    const SpotLayout sifting{"SecondSiftingBuilding",   BuildingID::Sifting,
                             SiftingBuildingTemplate(), Vector3(-8.0f, 0.0f, -18.0f),
                             Vector3(0.0f, 0.0f, 2.5f), Vector3(2.0f, 0.5f, -6.25f),
                             Vector3(7.0f, 1.0f, 3.5f)};
    // A braced list is evaluated left to right, so the sales spot is created first and returned
    // first.
    return {BuildSpot(town, sales), BuildSpot(town, sifting)};
}
