#pragma once
#include <string>

#include "game/framework/pool/PoolTypes.h"
#include "game/ui/hud/PanelWithCurrencyAmounts.h"
#include "platform/engine/Ref.h"
#include "platform/math/Math.h"

class GameObject;
class Text;
class TweenController;
class WarningText;

// The HUD shown during play: the money, junk and gate-key counters, the level label, three pop-out
// messages, the drag-to-move hint, the running power-ups' list, the junk-full warning and the junk icon's
// pulse and arrow. Gameplay reaches it through UIManager::gamePanel. Every widget may be absent; what is
// absent is simply not shown. Main thread only.
class GamePanel : public PanelWithCurrencyAmounts {
public:
    static constexpr float flyingImageDuration = 0.7f;  // seconds from a collected item to its counter

    Ref<WarningText> releaseToDigText;
    Ref<WarningText> generalPurposeWarningText;
    Ref<WarningText> notEnoughDigPowerWarningText;
    Ref<Text> levelText;                           // "Level " and the level counter
    Ref<GameObject> dragToMoveTutorial;            // the hint, hidden by the first touch
    Ref<GameObject> powerUpsHolderPanel;           // shown with the panel; its rows are the power-ups'
    Ref<GameObject> junkMaxCapacityWarning;        // shown while the junk is at its capacity
    Ref<TweenController> junkIconTweenController;  // the junk icon's pulse
    Ref<GameObject> junkArrowIndicator;            // points at the junk counter

    // Sets the message and pops it with its own durations ("NOT ENOUGH MONEY!", "TRY AGAIN LATER!").
    void ShowGeneralPurposeWarningText(const std::string& text);
    // The same on the dig-power warning.
    void ShowNotEnoughDigPowerWarningText(const std::string& text);
    // true pops the release-to-dig message with its own durations, false hides it at once.
    void SetReleaseToDigTextActive(bool active);
    // true starts the junk icon's pulse, false stops it and puts the icon back as it was.
    void SetJunkIndicatorAnimationActive(bool active);
    void SetJunkArrowIndicatorActive(bool active);
    // A visible junk-full warning is hidden; otherwise it is shown exactly when the saved junk has
    // reached the player's maxJunkCapacity, also while the panel itself is hidden. Runs when the panel
    // starts, on every JunkCollected while it is shown, and when the shredder's tank takes junk.
    void CheckMaxJunkCapReached();
    // An icon from the pool of poolType starts where worldPosition shows through the main camera and
    // flies into the counter's icon over flyingImageDuration, shrinking at the end, then goes back to its
    // pool. Nothing without the counter, a camera or that pool.
    void CreateFlyingImage(CurrencyAmountHolderID holderID, Pools::Types poolType, Vector3 worldPosition);

protected:
    // Counters at rest and rewritten from the save (money, junk, and with key gates the shown key
    // counter), the level label, the power-up list; hears FingerDown and JunkCollected while shown.
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

private:
    void OnFingerDown();
    void OnJunkCollected();
    static void Show(const Ref<WarningText>& warning, const std::string& text);
};
