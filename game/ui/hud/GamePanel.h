#pragma once
#include <functional>
#include <string>
#include <vector>

#include "game/framework/pool/PoolTypes.h"
#include "game/ui/panels/Panel.h"
#include "platform/engine/Ref.h"
#include "platform/math/Math.h"

class GameObject;
class RectTransform;
class Text;
class WarningText;

// Which counter of a panel an amount belongs to.
enum class CurrencyAmountHolderID : int {
    Coin = 1,
    Money = 2,
    Junk = 3,
    GateKey = 4,
};

// How a counter shows a new amount: a pulse, or a pulse with a count-up.
enum class CurrencyAnimationType : int {
    Normal = 1,
    Counter = 2,
};

// The in-game HUD. So far its place in the panel manager, its counters' amounts (rewritten from the save
// every time the panel is shown) and the icons that fly from a collected item into a counter; the
// animations, warnings and hints come with the rest of the HUD.
class GamePanel : public Panel {
public:
    static constexpr float flyingImageDuration = 0.7f;     // seconds from the item to the counter
    static constexpr float flyingImageShrinkDelay = 0.4f;  // then it shrinks to nothing by the end

    // One counter: the text showing its amount and the icon flying images land on (either may be absent),
    // and the object shown or hidden as the whole counter (may be absent).
    struct CurrencyCounter {
        CurrencyAmountHolderID holderID = CurrencyAmountHolderID::Money;
        Ref<Text> currencyAmountText;
        Ref<RectTransform> currencyImage;
        Ref<GameObject> holder;
    };
    std::vector<CurrencyCounter> currencyAmountHolders;  // scene settings
    Ref<WarningText> notEnoughDigPowerWarningText;       // may be absent
    Ref<WarningText> generalPurposeWarningText;          // may be absent

    // The first counter of that id, or none.
    const CurrencyCounter* GetCurrencyAmountHolder(CurrencyAmountHolderID holderID) const;
    // Writes the amount as a plain decimal integer at once; nothing for an id the panel lacks.
    void SetCurrencyAmountText(CurrencyAmountHolderID holderID, int amount);
    // Shows or hides the counter's holder object.
    void SetCurrencyAmountHolderActive(CurrencyAmountHolderID holderID, bool active);
    // An icon from the pool of poolType starts where worldPosition shows on screen (main camera) and flies
    // into the counter's icon, shrinking at the end, then goes back to its pool. Nothing without the
    // counter's icon, a camera or that pool.
    void CreateFlyingImage(CurrencyAmountHolderID holderID, Pools::Types poolType, Vector3 worldPosition);
    // Sets the dig-power warning's text and pops it with its own durations.
    void ShowNotEnoughDigPowerWarningText(const std::string& text);

    // So far the counters' amounts only: the general warning pops like the dig-power one, and an animated
    // amount is written at once (the pulse and the count-up come with the counters' animations); the
    // callback, when given, runs at once with (holderID, false). An amount already shown changes nothing
    // and calls nothing back; nothing for an id the panel lacks.
    void ShowGeneralPurposeWarningText(const std::string& text);
    void AnimateCurrencyAmountText(CurrencyAmountHolderID holderID, CurrencyAnimationType animationType,
                                   int finalAmount,
                                   const std::function<void(CurrencyAmountHolderID, bool)>& callback = {});

    // The junk-full warning. So far only what the shredder's tank calls after it took junk; its own
    // triggers (start, JunkCollected) come with the rest of the HUD.
    Ref<GameObject> junkMaxCapacityWarning;  // may be absent
    // A visible warning (its object and this panel both active) is hidden; otherwise it is shown exactly
    // when the saved junk amount is at the player's maxJunkCapacity or above, also while the panel is
    // hidden.
    void CheckMaxJunkCapReached();

protected:
    // Money and junk from the save; with gates opened by keys also the gate-key counter, shown. Amounts
    // that changed while the panel was hidden (or before it was first shown) are right again.
    void OnEnable() override;
};
