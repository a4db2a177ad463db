#pragma once
#include <optional>
#include <string>

#include "game/town/buildings/BuildingID.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Template.h"

class Building;
class GameObject;
class GenericPanelWithRewardedButton;
class LockController;
class MoneyCollectableTaker;
class PlayerCharacter;
class PlayerInteractionArea;
class SavableObject;
struct ObjectSaveData;

// A spot in the town where a further instance of a building kind is bought: with money drawn by its
// taker from the player standing there, or for a rewarded advertisement through its panel. Paid, the
// padlock opens and the spot creates the building from its template with its sub ID, which joins the
// town's registry and save; the spot's object is then off for good.
//
// The spot shows while its kind is revealed (in this run or an earlier one). It keeps "isUnlocked" and
// "moneySpent" in its object's record; content gives that record no load wait, so an unlocked spot
// re-creates its building before the town collects its buildings for loading and the building gets its
// own record back.
class BuildingUnlockController : public Behaviour {
public:
    std::string buildingUnlockControllerID;  // the key of its price row
    BuildingID buildingIDToUnlock = BuildingID::Sale;
    int buildingSubID = 1;
    std::optional<Template> buildingTemplate;
    Ref<GameObject> buildingSilhouette;                // shown until the building exists
    Ref<MoneyCollectableTaker> moneyTaker;             // may be absent
    Ref<GenericPanelWithRewardedButton> unlockPanel;   // may be absent
    Ref<PlayerInteractionArea> playerInteractionArea;  // may be absent
    Ref<LockController> lockController;                // the padlock; may be absent
    Ref<GameObject> visualsHolder;                     // everything seen of the spot

    bool IsBuildingUnlocked() const { return _isBuildingUnlocked; }
    int CurrentMoneySpentAmount() const { return _currentMoneySpentAmount; }
    // The building the spot created, once it has.
    Building* UnlockedBuilding() const { return _unlockedBuilding.Get(); }
    // The price of its row, or none (logged) when there is no row with its id.
    std::optional<int> Price() const;

protected:
    void Awake() override;      // the record's handlers
    void OnEnable() override;   // BuildingRevealed, the area, the taker and the panel
    void OnDisable() override;  // removes them
    void Start() override;      // the show check; a first run starts the taker from the price row
    void Update() override;     // a hidden spot shows once its kind is revealed
    void OnDestroy() override;

private:
    Routine CheckRevealedLater();
    bool IsKindRevealed() const;
    void ShowIfRevealed();
    void InitializeTaker();
    void UnlockBuildingActions(bool withAnim);
    void FinishUnlock();
    void RevealBuilding();

    void OnBuildingRevealed(BuildingID buildingID);
    void OnPlayerEnteredArea(PlayerCharacter& player);
    void OnPlayerExitedArea(PlayerCharacter& player);
    void OnTakeCompleted(int remaining);
    void OnTransactionCompleted();
    void OnSaving(ObjectSaveData& record);
    void OnLoading(const ObjectSaveData& record);

    bool _isBuildingUnlocked = false;
    int _currentMoneySpentAmount = 0;
    bool _loaded = false;   // its saved values have been read
    bool _checked = false;  // the start check has run
    Ref<SavableObject> _savable;
    Ref<Building> _unlockedBuilding;
    Ref<PlayerInteractionArea> _subscribedArea;
};
