#pragma once
#include <functional>
#include <string>

#include "game/framework/events/MulticastDelegate.h"
#include "game/ui/widgets/ButtonWithText.h"

class GameObject;
class Image;

// The watch-an-advertisement button. It waits, greyed and inert, exactly while the device reports no
// internet reachability; every click re-applies that rule and reports whether the internet was there.
// What a click buys is up to its holder, which asks for the advertisement through Watch.
class RewardedButton : public ButtonWithText {
public:
    Ref<GameObject> loadingImage;   // shown while waiting; may be absent
    Ref<GameObject> adIconLoading;  // shown while waiting; may be absent
    Ref<GameObject> adIconActive;   // shown when ready; may be absent
    Ref<GameObject> freeText;       // shown when ready; may be absent
    Ref<Image> background;          // the button's own image; may be absent
    std::string normalButtonSprite = "Button";
    std::string grayedOutButtonSprite = "ButtonGrayedOut";

    // Raised on each click with whether the internet is reachable (the rule is applied first).
    MulticastDelegate<void(bool)> ButtonClicked;

    // Applies the connectivity rule; whether the internet is reachable.
    bool UpdateButtonState();
    // Waiting: the loading marks and the greyed background show, and the button is inert.
    void SetLoadingActive(bool waiting);
    void SetInteractable(bool interactable);

    // Asks GameAdvertisementManager for an advertisement: onDisplayed once one has been displayed;
    // onRefused at once when the internet is unreachable, there is no manager or none is ready. A display
    // that fails calls neither. Either callback may run after the caller is gone: check a Ref in them.
    static void Watch(bool reachable, std::function<void()> onDisplayed, std::function<void()> onRefused);

protected:
    void OnEnable() override;   // interactable; listens to the button
    void OnDisable() override;  // removes the listener

private:
    void OnClicked();

    Ref<Button> _subscribedButton;
};
