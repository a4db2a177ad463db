#pragma once
#include <string>
#include <vector>

#include "game/framework/upgrades/UpgradeType.h"
#include "platform/engine/Template.h"
#include "platform/math/Math.h"

class BuildingPanel;
class ButtonWithText;
class GameObject;
class IndependentBuyButtonsHolder;
class RewardedButton;
class UpgradeHoldersContainer;

// The look of the building panels: a card with a title, a close button, a warning line and a column of
// upgrade rows (icon, name, description, "Level N", and the pay, greyed, watch or max mark at the right),
// and the pay-or-watch trio of the hire and refill offers. Built from UiLook's pieces.
namespace BuildingPanelBuilder {

// Name of the first-upgrade bubble's template (registered by RegisterTemplates).
inline constexpr const char* tutorialBubbleTemplate = "UpgradeTutorialHolder";

// Registers the bubble's template on the running engine.
void RegisterTemplates();
// The template of one upgrade row.
Template UpgradeHolderTemplate();

// Fills panel (on a stretched object of the canvas) with its card, title, close button, warning line and
// a row container listing types. cardHeight in canvas units; rowsTop: the first row's y on the card.
UpgradeHoldersContainer& Build(BuildingPanel& panel, const std::string& title, std::vector<UpgradeType> types,
                               float cardHeight = 1300.0f, float rowsTop = 380.0f);

// The card alone: title, close button and the warning line over it. Returns the card.
GameObject& BuildCard(BuildingPanel& panel, const std::string& title, float cardHeight);

// The card Build made (for offers placed on it), or the panel's object when it has none.
GameObject& CardOf(BuildingPanel& panel);

// A trio on parent centred at position: the pay and greyed buttons side by side with the watch button.
IndependentBuyButtonsHolder& AddBuyTrio(GameObject& parent, const char* name, Vector2 position,
                                        bool onlyRewarded = false);

// The pieces, for panels of their own.
ButtonWithText& AddPriceButton(GameObject& parent, const char* name, const char* label, Vector2 position,
                               Vector2 size, bool greyed);
RewardedButton& AddRewardedButton(GameObject& parent, const char* name, Vector2 position, Vector2 size);

}  // namespace BuildingPanelBuilder
