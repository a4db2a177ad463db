#pragma once
#include <map>
#include <vector>

#include "game/ui/hud/CurrencyAmountHolder.h"
#include "game/ui/hud/PanelWithCurrencyAmountsSettings.h"
#include "game/ui/panels/Panel.h"
#include "platform/engine/Ref.h"

class GameObject;
class RectTransform;

// A panel with currency counters that animate when their amounts change: a tinted pulse, a count-up,
// and bursts of icons flying into a counter. Ids the panel has no counter for are ignored everywhere.
// Main thread only; the animations run in later frames.
class PanelWithCurrencyAmounts : public Panel {
public:
    std::vector<Ref<CurrencyAmountHolder>> currencyAmountHolders;  // per-object setting
    PanelWithCurrencyAmountsSettings panelSettings;

    // The first counter of that id, or none.
    CurrencyAmountHolder* GetCurrencyAmountHolder(CurrencyAmountHolderID holderID) const;
    // Writes the amount at once as plain decimal digits, also while the counter animates (a count-up
    // under way ends there).
    void SetCurrencyAmountText(CurrencyAmountHolderID holderID, int amount);
    // Normal: a pulse with the amount written at its top; Counter: a pulse with a count-up. Dropped,
    // without its callback, while the counter animates or when the amount is already shown.
    void AnimateCurrencyAmountText(CurrencyAmountHolderID holderID, CurrencyAnimationType animationType,
                                   int finalAmount, CurrencyAmountHolder::Completion callback = {});
    // A burst: flyingCurrencyAmountToBeCreated icons scatter around source, then fly into the counter's
    // icon. The first-created icon to land starts a Counter count-up; the last-created one to land runs a
    // Normal animation, logs "Fly Completed!" and calls back with (id, true). Dropped while the counter
    // animates. A counter without a burst icon, or no source, animates the amount at once instead.
    void CreateFlyingCurrencies(CurrencyAmountHolderID holderID, CurrencyAnimationType animationType,
                                int finalAmount, RectTransform* source,
                                CurrencyAmountHolder::Completion callback = {});
    // Shows or hides the counter.
    void SetCurrencyAmountHolderActive(CurrencyAmountHolderID holderID, bool active);
    // Every counter back at rest: scale 1, its initial colour, not animating.
    virtual void ResetPanel();

    // The icons of a counter's latest burst, destroyed ones included, in creation order.
    const std::vector<Ref<GameObject>>& CreatedFlyingCurrencies(CurrencyAmountHolderID holderID);

#ifdef DIGSITE_DEVELOPER_BUILD
    // Developer hooks: the two operations above with these settings.
    CurrencyAmountHolderID currencyAmountHolderIDTest = CurrencyAmountHolderID::Money;
    CurrencyAnimationType animationTypeTest = CurrencyAnimationType::Normal;
    int finalAmountTest = 0;
    Ref<RectTransform> initialRectForFlyingCurrenciesTest;
    void AnimateCurrencyAmountText_Test();
    void CreateFlyingCurrencies();  // only with a test rectangle
#endif

protected:
    void OnEnable() override;  // ResetPanel, so a panel shown again never keeps a pulse half done

private:
    void OnFlyingCurrencyScattered(CurrencyAmountHolder& holder, GameObject& icon, int index, int count,
                                   CurrencyAnimationType animationType, int finalAmount,
                                   const CurrencyAmountHolder::Completion& callback);
    void OnFlyingCurrencyArrived(CurrencyAmountHolder& holder, GameObject& icon, int index, int count,
                                 CurrencyAnimationType animationType, int finalAmount,
                                 const CurrencyAmountHolder::Completion& callback);

    std::map<CurrencyAmountHolderID, std::vector<Ref<GameObject>>> _createdFlyingCurrencies;
};
