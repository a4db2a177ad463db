/*
 * Switches a button between its ready and waiting looks by internet reachability and passes each
 * click on with that result. The holder then hands the result to Watch, which asks the
 * advertisement manager for a display.
 */
#include "game/ui/widgets/RewardedButton.h"

#include <utility>

#include "game/services/ads/GameAdvertisementManager.h"
#include "platform/engine/GameObject.h"
#include "platform/network/Reachability.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

namespace {

void Show(const Ref<GameObject>& object, bool shown) {
    if (GameObject* target = object.Get()) target->SetActive(shown);
}

}  // namespace

void RewardedButton::OnEnable() {
    // Starts clickable whatever the connectivity; a click or the holder's call to
    // UpdateButtonState applies the rule.
    SetInteractable(true);
    if (Button* target = button.Get()) {
        // Remembered so that OnDisable unsubscribes from this same button even if the public field
        // has been pointed elsewhere since.
        _subscribedButton = target;
        target->onClick.AddListener(this, &RewardedButton::OnClicked);
    }
}

void RewardedButton::OnDisable() {
    if (_subscribedButton) _subscribedButton->onClick.RemoveListener(this, &RewardedButton::OnClicked);
    _subscribedButton = nullptr;
}

bool RewardedButton::UpdateButtonState() {
    const bool reachable = Reachability::IsInternetReachable();
    SetLoadingActive(!reachable);
    return reachable;
}

void RewardedButton::SetLoadingActive(bool waiting) {
    Show(loadingImage, waiting);
    Show(adIconLoading, waiting);
    Show(adIconActive, !waiting);
    Show(freeText, !waiting);
    if (Image* image = background.Get()) image->sprite = waiting ? grayedOutButtonSprite : normalButtonSprite;
    SetInteractable(!waiting);
}

void RewardedButton::SetInteractable(bool interactable) {
    if (Button* target = button.Get()) target->interactable = interactable;
}

void RewardedButton::OnClicked() {
    ButtonClicked.Invoke(UpdateButtonState());
}

void RewardedButton::Watch(bool reachable, std::function<void()> onDisplayed,
                           std::function<void()> onRefused) {
    GameAdvertisementManager* ads = GameAdvertisementManager::Instance.Get();
    if (!reachable || !ads) {
        if (onRefused) onRefused();
        return;
    }
    ads->HasRewarded(
        [displayed = std::move(onDisplayed)] {
            // The manager is looked up again because it may be gone by the time this callback
            // runs; then neither of the caller's callbacks is called from here.
            if (GameAdvertisementManager* shower = GameAdvertisementManager::Instance.Get())
                shower->ShowRewarded(displayed, {});
        },
        std::move(onRefused));
}
