#pragma once
#include <functional>
#include <optional>

#include "game/framework/util/EnumNames.h"
#include "game/ui/hud/PanelWithCurrencyAmountsSettings.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Template.h"
#include "platform/math/Color.h"
#include "platform/tween/Tween.h"

class GameObject;
class Image;
class Text;

// Which counter of a panel an amount belongs to.
enum class CurrencyAmountHolderID : int {
    Coin = 1,
    Money = 2,
    Junk = 3,
    GateKey = 4,
};

// How a counter shows a new amount: a pulse with the new amount written at once, or a pulse with a
// count-up to it.
enum class CurrencyAnimationType : int {
    Normal = 1,
    Counter = 2,
};

template <>
struct EnumNames<CurrencyAmountHolderID> {
    static constexpr std::string_view typeName = "CurrencyAmountHolderID";
    static constexpr EnumName<CurrencyAmountHolderID> members[] = {
        {CurrencyAmountHolderID::Coin, "Coin"},
        {CurrencyAmountHolderID::Money, "Money"},
        {CurrencyAmountHolderID::Junk, "Junk"},
        {CurrencyAmountHolderID::GateKey, "GateKey"},
    };
};

template <>
struct EnumNames<CurrencyAnimationType> {
    static constexpr std::string_view typeName = "CurrencyAnimationType";
    static constexpr EnumName<CurrencyAnimationType> members[] = {
        {CurrencyAnimationType::Normal, "Normal"},
        {CurrencyAnimationType::Counter, "Counter"},
    };
};

// One counter of the HUD: the amount as plain decimal digits beside an icon. Its animations belong to
// it: a new one, a reset or a direct write ends the one under way, count-up included, so the counter
// never ends on an older amount. Main thread only.
class CurrencyAmountHolder : public Behaviour {
public:
    // (the counter, whether a burst of flying icons ended the animation)
    using Completion = std::function<void(CurrencyAmountHolderID, bool)>;

    CurrencyAmountHolderID holderID = CurrencyAmountHolderID::Money;  // per-object setting
    Ref<Text> currencyAmountText;
    Ref<Image> currencyImage;                             // the icon flying icons land on; may be absent
    std::optional<Template> flyingCurrencyImageTemplate;  // the icon of a burst; none: no bursts

    CurrencyAmountHolderID HolderID() const { return holderID; }
    Image* CurrencyImage() const;
    bool IsAnimating() const { return _isAnimating; }
    void SetIsAnimating(bool value) { _isAnimating = value; }

    // The amount the text shows; 0 when it holds no number.
    int ShownAmount() const;
    // Writes the amount at once, ending a count-up under way (the pulse goes on).
    void UpdateCurrencyAmountText(int amount);
    // Pulses the text, tinted by whether finalAmount is above the shown amount, and writes finalAmount
    // at the top of the pulse. Nothing at all (no callback) when finalAmount is already shown.
    void AnimateNormal(int finalAmount, const PanelWithCurrencyAmountsSettings& settings,
                       Completion callback = {});
    // As AnimateNormal, but counts up (or down) to finalAmount over countDuration.
    void AnimateCounter(int finalAmount, const PanelWithCurrencyAmountsSettings& settings,
                        Completion callback = {});
    // One pulse of the icon.
    void AnimateCurrencyImage(const PanelWithCurrencyAmountsSettings& settings);
    // Ends the text's animation: scale 1, the initial colour, not animating. Nothing before the
    // counter captured its initial colour.
    void ResetCurrencyAmountHolder();

    // A new icon of a burst, a root object; nullptr without a template.
    virtual GameObject* GetFlyingCurrencyObject();
    virtual void DestroyFlyingCurrencyObject(GameObject& icon);

protected:
    void Awake() override;

private:
    void Initialize();
    // The pulse with what happens at its top; callback (may be empty) when it is over.
    void Animate(int finalAmount, const PanelWithCurrencyAmountsSettings& settings, bool countUp,
                 Completion callback);
    void StartCountUp(int from, int to, float duration);

    Tween _currencyAmountTextIncreaseDecreaseSequence;
    Tween _countUpTween;
    Tween _imageTween;
    Color _currencyAmountTextInitialColor;
    bool _isAnimating = false;
    bool _isInitialized = false;
};
