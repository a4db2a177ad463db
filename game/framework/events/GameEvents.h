#pragma once
#include <string>

#include "game/framework/events/AEvent.h"
#include "game/gameplay/collectables/TreasureID.h"
#include "game/gameplay/powerups/PowerUpID.h"
#include "game/town/buildings/BuildingID.h"
#include "game/ui/panels/Panel.h"
#include "game/ui/shop/ShopItemCategory.h"
#include "game/ui/shop/ShopPanelType.h"

// Every event of the game, one object each, reached through EventManager::Get<T>(). Subscribe in OnEnable,
// unsubscribe in OnDisable with the same expression. Payload components come by reference and are valid for
// the call only. Inside a class with a member of the same name (SaveController::Save, DiggableGround::Dig)
// name the event as ::Save or ::Dig.

class CharacterSkin;
class DiggableGround;
class GameObject;
class PowerUp;
class Tutorial;
class Upgrade;
struct DigSettings;

class Dig final : public AEvent<> {};
class UpgradeApplied final : public AEvent<Upgrade> {};
// payload: treasureID, isPlayerSentFirstTreasure
class TreasureSentToMuseum final : public AEvent<TreasureID, bool> {};
class TreasureDisplaySequenceCompleted final : public AEvent<> {};
class LevelTransitionStarted final : public AEvent<> {};
class LevelTransitionCompleted final : public AEvent<> {};
class PlayerEnteredUpgradeBuildingArea final : public AEvent<> {};
class PlayerEnteredShopBuildingArea final : public AEvent<> {};
class PlayerEnteredDiggableGround final : public AEvent<> {};
class PlayerExitedDiggableGround final : public AEvent<> {};
// payload: the spawned dirt item's object
class DirtSpawned final : public AEvent<GameObject&> {};
class PlayerStackCapacityReached final : public AEvent<> {};
class PlayerEnteredSaleArea final : public AEvent<> {};
class SalesTruckReturns final : public AEvent<> {};
class SalesTruckMoneyCollected final : public AEvent<> {};
class SalesTruckStartToMove final : public AEvent<> {};
class BuildingRevealed final : public AEvent<BuildingID> {};
class MuseumCashDeskQueueCapacityReached final : public AEvent<> {};
class GrayedOutUpgradeButtonClicked final : public AEvent<> {};
// payload: success
class RewardedUpgradeButtonClicked final : public AEvent<bool> {};
class FingerDown final : public AEvent<> {};
class UpgradeTutorialStarted final : public AEvent<> {};
class UpgradeTutorialEnded final : public AEvent<> {};
class SaveDataWrite final : public AEvent<> {};
class Save final : public AEvent<> {};
class PopUpPanelShown final : public AEvent<Panel::Type> {};
class PopUpPanelClosed final : public AEvent<Panel::Type> {};
// payload: diggableGround, digPower
class DigStarted final : public AEvent<DiggableGround&, float> {};
class RefreshNavmeshSurface final : public AEvent<> {};
// payload: powerUpID, expireDuration
class PowerUpCollected final : public AEvent<PowerUpID, float> {};
class PowerUpActivated final : public AEvent<PowerUp&> {};
class PowerUpExpired final : public AEvent<PowerUp&> {};
class PowerUpOfferPanelOpened final : public AEvent<PowerUpID> {};
class PowerUpOfferPanelClosed final : public AEvent<> {};
// payload: digAreaID
class EnoughGroundDigged final : public AEvent<int> {};
class JunkCollected final : public AEvent<> {};
class JunkRemoved final : public AEvent<> {};
class MaxJunkCapacityReached final : public AEvent<> {};
class GateUnlocked final : public AEvent<> {};
class PlayerSkinChanged final : public AEvent<CharacterSkin&> {};
class GateKeyCollected final : public AEvent<> {};
class DigSettingsChanged final : public AEvent<DigSettings> {};
// payload: itemID, category, panelType
class ItemSelected final : public AEvent<std::string, ShopItemCategory, ShopPanelType> {};
// payload: itemID, category, panelType
class ItemUnlocked final : public AEvent<std::string, ShopItemCategory, ShopPanelType> {};
class ShopOpen final : public AEvent<ShopPanelType> {};
class ShopClose final : public AEvent<ShopPanelType> {};
// payload: category, panelType
class ShopCategoryChanged final : public AEvent<ShopItemCategory, ShopPanelType> {};
class ShopGetButtonClicked final : public AEvent<ShopPanelType> {};
// payload: itemID, category, panelType
class ShopItemChanged final : public AEvent<std::string, ShopItemCategory, ShopPanelType> {};
// The step may be none (a building tutorial started by a reveal without a step).
class TutorialStarted final : public AEvent<Tutorial*> {};
class TutorialEnded final : public AEvent<Tutorial*> {};
