/*
 * Handles at most one open offer per Answer() call, with the two power-up panels tried before the
 * skin panel. Seen() notices when a different panel has come up and starts its bookkeeping afresh.
 * A take spans several calls: the click only sets takeClicked, and the acceptance is counted by a
 * call that finds no offer open. Answer() therefore has to go on being called after an offer
 * closes.
 */
#include "content/autoplay/OfferAnswers.h"

#include "game/framework/util/EnumNames.h"
#include "game/framework/util/Utility.h"
#include "game/gameplay/powerups/PowerUp.h"
#include "game/gameplay/powerups/PowerUpsController.h"
#include "game/services/ads/GameAdvertisementManager.h"
#include "game/ui/offers/PowerUpOfferPanel.h"
#include "game/ui/offers/SkinOfferPanel.h"
#include "game/ui/panels/UIManager.h"
#include "game/ui/widgets/RewardedButton.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"

namespace {

bool Shown(const Panel* panel) {
    return panel && panel->gameObject().activeInHierarchy();
}

bool Clickable(const Button* button) {
    return button && button->gameObject().activeInHierarchy() && button->IsInteractable();
}

bool AdvertisementReady() {
    GameAdvertisementManager* ads = GameAdvertisementManager::Instance.Get();
    bool ready = false;
    if (ads) ads->HasRewarded([&ready] { ready = true; }, {});
    return ready;
}

}  // namespace

void OfferAnswers::Seen(const Panel& panel) {
    // The same panel on later calls changes nothing, so an offer that stays open for 100 calls
    // counts as shown once.
    if (lastSeen.Get() == &panel) return;
    lastSeen = const_cast<Panel*>(&panel);
    takeClicked = false;
    ++shownCount;
}

std::string OfferAnswers::RunningPowerUpsText() {
    std::string text;
    if (const PowerUpsController* controller = PowerUpsController::Instance.Get()) {
        for (const Ref<PowerUp>& powerUp : controller->activePowerUps) {
            if (!powerUp) continue;
            // The separator depends on the text so far, not on the index, so skipped empty entries
            // leave no stray comma.
            if (!text.empty()) text += ", ";
            text += ToString(powerUp->powerUpID) + " " +
                    Utility::ConvertSecondsToMinSecString(powerUp->RemainingDuration());
        }
    }
    return text.empty() ? "none" : text;
}

bool OfferAnswers::Answer() {
    UIManager* ui = UIManager::Instance.Get();
    if (!ui) return false;
    for (PowerUpOfferPanel* offer : {ui->powerUpOfferPanel.Get(), ui->smallPowerUpOfferPanel.Get()}) {
        if (!Shown(offer)) continue;
        Seen(*offer);
        Button* free = offer->getFreeButton.Get();
        RewardedButton* watch = offer->rewardedButton.Get();
        Button* watchButton = watch ? watch->GetButton() : nullptr;
        if (offer->IsFreeOffer() && Clickable(free)) {
            // Set before the click, so the take is already noted if the click closes the panel at
            // once.
            takeClicked = true;
            free->Click();
        } else if (Clickable(watchButton) && AdvertisementReady()) {
            takeClicked = true;
            watchButton->Click();
        } else if (Button* noThanks = offer->noThanksButton.Get(); Clickable(noThanks) && !takeClicked) {
            // Reached only while no take was clicked on this panel. After a watch was started the
            // advertisement may no longer be ready, and the offer must not then be turned down as
            // well.
            ++declinedCount;
            noThanks->Click();
        }
        // True even when nothing could be pressed, for instance while the buttons are not yet
        // interactable: the offer still covers play.
        return true;
    }
    if (SkinOfferPanel* skin = ui->skinOfferPanel.Get(); Shown(skin)) {
        Seen(*skin);
        Button* unlock = skin->purchaseButtonRewarded.Get();
        if (Clickable(unlock) && AdvertisementReady()) {
            takeClicked = true;
            unlock->Click();
        } else if (Button* noThanks = skin->noThanksButton.Get(); Clickable(noThanks) && !takeClicked) {
            ++declinedCount;
            noThanks->Click();
        }
        return true;
    }
    // No offer is open now. With a take clicked in call 1, the panel still up in call 2 and gone
    // in call 3, the count rises in call 3. A declined offer leaves takeClicked false and adds
    // nothing here.
    if (lastSeen && takeClicked) ++acceptedCount;
    lastSeen = nullptr;
    takeClicked = false;
    return false;
}
