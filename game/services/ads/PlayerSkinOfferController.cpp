/*
 * Runs eligibility checks each frame, adds frame time to a timer while they pass, and turns a full
 * interval into one attempt at a skin offer. A shown offer raises the saved count, which feeds
 * back into the next interval and into the cap on offers.
 */
#include "game/services/ads/PlayerSkinOfferController.h"

#include "game/framework/data/GameDataManager.h"
#include "game/framework/save/SaveManager.h"
#include "game/ui/offers/SkinOfferPanel.h"
#include "game/ui/panels/UIManager.h"
#include "game/ui/shop/ShopItemLibrary.h"
#include "game/ui/tutorials/TutorialManager.h"
#include "platform/engine/Random.h"
#include "platform/engine/Time.h"

void PlayerSkinOfferController::Start() {
    CalculateInterval();
}

void PlayerSkinOfferController::CalculateInterval() {
    if (!GameDataManager::Instance || !SaveManager::Instance) return;
    const GameDataManager& data = *GameDataManager::Instance;
    // With a frequency of 60, an increase rate of 30 and 2 offers shown, the interval is 60 + 30 x
    // 2 = 120 seconds.
    currentInterval = data.SkinSpecialOfferShowFrequency() +
                      data.SkinSpecialOfferShownFrequencyIncreaseRate() *
                          static_cast<float>(SaveManager::Instance->state.skinSpecialOfferShownAmount);
}

bool PlayerSkinOfferController::CanCountTowardsOffer() const {
    if (_isAllRewardedSkinsAreUnlocked) return false;
    // These checks must precede the dereferences below. TryToOffer relies on them as well and does
    // not repeat them.
    if (!GameDataManager::Instance || !SaveManager::Instance || !UIManager::Instance) return false;
    if (!UIManager::Instance->skinOfferPanel) return false;
    const SaveState& state = SaveManager::Instance->state;
    if (state.levelCounter < GameDataManager::Instance->ShowSkinSpecialOffersAfterLevel()) return false;
    if (TutorialManager::Instance && TutorialManager::Instance->IsAnyTutorialActive()) return false;
    if (state.skinSpecialOfferShownAmount > GameDataManager::Instance->MaxSkinOfferShowAmount()) return false;
    return UIManager::Instance->GetTopPanelOrPopupType() == Panel::Type::Game;
}

void PlayerSkinOfferController::Update() {
    if (!CanCountTowardsOffer()) return;
    timer += Time::deltaTime();
    if (timer < currentInterval) return;
    // Reset before the attempt, so an attempt that loses the draw waits a full interval again.
    timer = 0.0f;
    TryToOffer();
}

void PlayerSkinOfferController::TryToOffer() {
    SaveManager& save = *SaveManager::Instance;
    // A count of 0 skips the draw, which is how the first offer of a save is certain.
    if (save.state.skinSpecialOfferShownAmount != 0 && Random::Range(0, 2) == 1) return;

    std::optional<ShopItem> item =
        GameDataManager::Instance->SkinShopItemLibrary().GetRandomLockedItemByCategory(
            ShopItemCategory::SkinBasic, -1, ShopItemPriceType::Rewarded);
    if (!item) {
        // CanCountTowardsOffer reads this flag first, so the library is not searched again.
        _isAllRewardedSkinsAreUnlocked = true;
        return;
    }
    UIManager& ui = *UIManager::Instance;
    ui.skinOfferPanel->SetOfferItem(*item);
    ui.ShowPanel(Panel::Type::SkinOfferPanel);
    save.IncreaseSkinOfferShownAmount();
    // Must follow the increase, since the interval is computed from the new count.
    CalculateInterval();
}
