#pragma once
#include <vector>

#include "game/framework/pool/PoolTypes.h"
#include "game/ui/panels/Panel.h"
#include "platform/engine/Ref.h"
#include "platform/math/Math.h"

class RectTransform;
class Text;

// Which counter of a panel an amount belongs to.
enum class CurrencyAmountHolderID : int {
    Coin = 1,
    Money = 2,
    Junk = 3,
    GateKey = 4,
};

// The in-game HUD. So far its place in the panel manager, its counters' amounts and the icons that fly
// from a collected item into a counter; the animations, warnings and hints come with the rest of the HUD.
class GamePanel : public Panel {
public:
    static constexpr float flyingImageDuration = 0.7f;     // seconds from the item to the counter
    static constexpr float flyingImageShrinkDelay = 0.4f;  // then it shrinks to nothing by the end

    // One counter: the text showing its amount and the icon flying images land on (either may be absent).
    struct CurrencyCounter {
        CurrencyAmountHolderID holderID = CurrencyAmountHolderID::Money;
        Ref<Text> currencyAmountText;
        Ref<RectTransform> currencyImage;
    };
    std::vector<CurrencyCounter> currencyAmountHolders;  // scene settings

    // The first counter of that id, or none.
    const CurrencyCounter* GetCurrencyAmountHolder(CurrencyAmountHolderID holderID) const;
    // Writes the amount as a plain decimal integer at once; nothing for an id the panel lacks.
    void SetCurrencyAmountText(CurrencyAmountHolderID holderID, int amount);
    // An icon from the pool of poolType starts where worldPosition shows on screen (main camera) and flies
    // into the counter's icon, shrinking at the end, then goes back to its pool. Nothing without the
    // counter's icon, a camera or that pool.
    void CreateFlyingImage(CurrencyAmountHolderID holderID, Pools::Types poolType, Vector3 worldPosition);
};
