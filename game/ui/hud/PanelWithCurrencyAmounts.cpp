/*
 * Looks up a panel's currency counters by id and drives their animations, alone or as the end of a
 * burst of icons. A burst passes through three stages: CreateFlyingCurrencies scatters the icons
 * around the source, OnFlyingCurrencyScattered sends each on to the counter, and
 * OnFlyingCurrencyArrived pulses the counter and finishes the burst. Tween completions link the
 * stages, so the creation index, the count and the callback travel along with each icon. The
 * counter's animating flag spans the burst and makes further requests for that counter drop out.
 */
#include "game/ui/hud/PanelWithCurrencyAmounts.h"

#include <memory>
#include <string>

#include "game/ui/widgets/UiPlacement.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/log/Log.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiTweens.h"

namespace {

float RandomIn(Vector2 range) {
    return Random::Range(range.x, range.y);
}

}  // namespace

// Scans in list order and skips empty references, so a counter that has gone reads as not found.
// The other methods depend on the null result to ignore unknown ids.
CurrencyAmountHolder* PanelWithCurrencyAmounts::GetCurrencyAmountHolder(
    CurrencyAmountHolderID holderID) const {
    for (const Ref<CurrencyAmountHolder>& holder : currencyAmountHolders)
        if (holder && holder->HolderID() == holderID) return holder.Get();
    return nullptr;
}

void PanelWithCurrencyAmounts::SetCurrencyAmountText(CurrencyAmountHolderID holderID, int amount) {
    if (CurrencyAmountHolder* holder = GetCurrencyAmountHolder(holderID))
        holder->UpdateCurrencyAmountText(amount);
}

void PanelWithCurrencyAmounts::AnimateCurrencyAmountText(CurrencyAmountHolderID holderID,
                                                         CurrencyAnimationType animationType, int finalAmount,
                                                         CurrencyAmountHolder::Completion callback) {
    CurrencyAmountHolder* holder = GetCurrencyAmountHolder(holderID);
    // Returning here destroys the callback uncalled, so a caller must not wait for it as proof
    // that the request was taken.
    if (!holder || holder->IsAnimating()) return;
    if (animationType == CurrencyAnimationType::Normal) {
        holder->AnimateNormal(finalAmount, panelSettings, std::move(callback));
    } else {
        holder->AnimateCounter(finalAmount, panelSettings, std::move(callback));
    }
}

void PanelWithCurrencyAmounts::SetCurrencyAmountHolderActive(CurrencyAmountHolderID holderID, bool active) {
    if (CurrencyAmountHolder* holder = GetCurrencyAmountHolder(holderID))
        holder->gameObject().SetActive(active);
}

void PanelWithCurrencyAmounts::ResetPanel() {
    for (const Ref<CurrencyAmountHolder>& holder : currencyAmountHolders)
        if (holder) holder->ResetCurrencyAmountHolder();
}

void PanelWithCurrencyAmounts::OnEnable() {
    ResetPanel();
}

// Not const, because the map lookup adds an empty list for an id that has had no burst yet. The
// reference stays valid when other ids are added, but the next burst of this id clears and refills
// the list.
const std::vector<Ref<GameObject>>& PanelWithCurrencyAmounts::CreatedFlyingCurrencies(
    CurrencyAmountHolderID holderID) {
    return _createdFlyingCurrencies[holderID];
}

void PanelWithCurrencyAmounts::CreateFlyingCurrencies(CurrencyAmountHolderID holderID,
                                                      CurrencyAnimationType animationType, int finalAmount,
                                                      RectTransform* source,
                                                      CurrencyAmountHolder::Completion callback) {
    CurrencyAmountHolder* holder = GetCurrencyAmountHolder(holderID);
    if (!holder || holder->IsAnimating()) return;

    std::vector<Ref<GameObject>>& created = _createdFlyingCurrencies[holderID];
    // Icons of the previous burst can still be in flight, since that burst ends when its
    // last-created icon lands, not when all have. They are removed here; one already marked for
    // destruction is skipped so it is not handed over twice.
    for (const Ref<GameObject>& icon : created)
        if (GameObject* object = icon.Get(); object && !object->isMarkedForDestruction())
            holder->DestroyFlyingCurrencyObject(*object);
    created.clear();

    // Read once, so every icon of the burst carries the same count and the test for the last index
    // still holds if the setting changes during the flight.
    const int count = panelSettings.flyingCurrencyAmountToBeCreated;
    if (!source || count <= 0 || !holder->flyingCurrencyImageTemplate) {
        // Nothing can fly, but the amount must still arrive and the caller hear of it.
        Log::Warning("PanelWithCurrencyAmounts '" + gameObject().name + "': no burst for the " +
                     ToString(holderID) + " counter (it needs a source, a burst icon and icons to make); " +
                     "the amount is animated at once");
        // The callback is not passed on in this branch, because it is called directly below
        // without waiting for the animation to end.
        if (animationType == CurrencyAnimationType::Normal) {
            holder->AnimateNormal(finalAmount, panelSettings);
        } else {
            holder->AnimateCounter(finalAmount, panelSettings);
        }
        if (callback) callback(holderID, true);
        return;
    }

    // Set before any icon starts, so a second burst or an AnimateCurrencyAmountText for this
    // counter is refused until OnFlyingCurrencyArrived clears the flag.
    holder->SetIsAnimating(true);
    // One shared copy serves all the icons' completions. The local parameter is gone by the time
    // they run.
    const auto shared = std::make_shared<const CurrencyAmountHolder::Completion>(std::move(callback));
    // The completions run in later frames, when the panel, the counter or the icon may have been
    // destroyed. They hold references and test all three before use, instead of capturing raw
    // pointers.
    const Ref<PanelWithCurrencyAmounts> self(this);
    const Ref<CurrencyAmountHolder> counter(holder);
    for (int index = 0; index < count; ++index) {
        GameObject* icon = holder->GetFlyingCurrencyObject();
        if (!icon) break;
        RectTransform* rect = icon->GetComponent<RectTransform>();
        if (!rect) rect = &icon->AddComponent<RectTransform>();
        icon->transform().SetParent(source->transform(), false);
        icon->transform().SetLocalScale(Vector3(1.0f));
        // Placed after the parent and scale are set, so that the icon starts from the source's
        // position on screen.
        UiPlacement::PlaceAt(*rect, UiPlacement::ScreenPosition(*source));
        const Vector2 scatter = rect->anchoredPosition + source->anchoredPosition +
                                Random::insideUnitCircle() * panelSettings.randomPositionRadius;
        const Ref<GameObject> flying(icon);
        // With the default settings an icon waits 0.01 to 0.15 s and moves for 0.7 s, so it
        // finishes scattering 0.71 to 0.85 s after the burst began. The flight adds another 0.61
        // to 0.75 s, which puts the landings between about 1.32 and 1.6 s.
        UiTweens::AnchorPos(*rect, scatter, panelSettings.randomPositionMoveDuration)
            .SetDelay(RandomIn(panelSettings.randomPositionMoveDelayRange))
            .SetEase(panelSettings.movingEase)
            .OnComplete([self, counter, flying, index, count, animationType, finalAmount, shared] {
                if (self && counter && flying)
                    self->OnFlyingCurrencyScattered(*counter, *flying, index, count, animationType,
                                                    finalAmount, *shared);
            });
        created.emplace_back(icon);
    }
}

// Second stage, run once per icon when its scatter move completes. It moves the icon under the
// counter and starts the flight, whose completion leads to OnFlyingCurrencyArrived.
void PanelWithCurrencyAmounts::OnFlyingCurrencyScattered(CurrencyAmountHolder& holder, GameObject& icon,
                                                         int index, int count,
                                                         CurrencyAnimationType animationType, int finalAmount,
                                                         const CurrencyAmountHolder::Completion& callback) {
    RectTransform* rect = icon.GetComponent<RectTransform>();
    if (!rect) return;
    // The new parent must be set before the target is worked out, since an anchored position only
    // has meaning relative to its parent. Keeping the screen position avoids a visible jump at the
    // change.
    UiPlacement::SetParentKeepingScreenPosition(*rect, holder.transform());
    icon.transform().SetLocalScale(Vector3(1.0f));
    const Image* image = holder.CurrencyImage();
    // Aims at the counter's currency image, or at the counter's own rectangle without one. With
    // neither, the target is where the icon already is, so the flight still completes and the
    // arrival steps still run.
    const RectTransform* landing = image ? image->GetComponent<RectTransform>() : nullptr;
    if (!landing) landing = holder.GetComponent<RectTransform>();
    // Computed once at the start of the flight; a counter that moves afterwards is not followed.
    const Vector2 target = landing
                               ? UiPlacement::AnchoredPositionAt(*rect, UiPlacement::ScreenPosition(*landing))
                               : rect->anchoredPosition;

    // The flight takes currencyImagePositionMoveDuration seconds: read as a speed in interface units per
    // second it would cross the screen in minutes.
    const float duration = panelSettings.currencyImagePositionMoveDuration;
    const Ref<PanelWithCurrencyAmounts> self(this);
    const Ref<CurrencyAmountHolder> counter(holder);
    const Ref<GameObject> flying(icon);
    Sequence flight = Tweens::NewSequence();
    flight.Append(UiTweens::AnchorPos(*rect, target, duration).SetEase(panelSettings.movingEase));
    // Joined, not appended: the scaling runs beside the move and ends with it.
    flight.Join(Tweens::Scale(icon.transform(), panelSettings.flyingCurrencyImageReachScale, duration)
                    .SetEase(panelSettings.movingEase));
    flight.SetDelay(RandomIn(panelSettings.currencyImagePositionMoveDelayRange));
    // The callback is captured by value here, so the flight owns a copy that outlives the
    // reference passed in.
    flight.OnComplete([self, counter, flying, index, count, animationType, finalAmount, callback] {
        if (self && counter && flying)
            self->OnFlyingCurrencyArrived(*counter, *flying, index, count, animationType, finalAmount,
                                          callback);
    });
}

// The creation index decides, not the order of arrival: random delays let any icon land first.
void PanelWithCurrencyAmounts::OnFlyingCurrencyArrived(CurrencyAmountHolder& holder, GameObject& icon,
                                                       int index, int count,
                                                       CurrencyAnimationType animationType, int finalAmount,
                                                       const CurrencyAmountHolder::Completion& callback) {
    // Every landing pulses the counter's image, also one that comes after the last-created icon
    // has finished the burst.
    holder.AnimateCurrencyImage(panelSettings);
    // With a count of 15, index 0 starts the count-up and index 14 ends the burst. With a count of
    // 1, the same icon does both, in this order.
    if (index == 0 && animationType == CurrencyAnimationType::Counter)
        holder.AnimateCounter(finalAmount, panelSettings);
    if (index == count - 1) {
        if (animationType == CurrencyAnimationType::Normal) holder.AnimateNormal(finalAmount, panelSettings);
        Log::Info("Fly Completed!");
        if (callback) callback(holder.HolderID(), true);
        // Cleared only after the callback has returned, so the flag set at the start of the burst
        // is still up while the callback is entered.
        holder.SetIsAnimating(false);
    }
    holder.DestroyFlyingCurrencyObject(icon);
}

#ifdef DIGSITE_DEVELOPER_BUILD
namespace {

void LogTestCompletion(CurrencyAmountHolderID holderID, bool flew) {
    Log::Info("Currency Holder Animation Completed => " + ToString(holderID) + (flew ? "True" : "False"));
}

}  // namespace

void PanelWithCurrencyAmounts::AnimateCurrencyAmountText_Test() {
    AnimateCurrencyAmountText(currencyAmountHolderIDTest, animationTypeTest, finalAmountTest,
                              LogTestCompletion);
}

void PanelWithCurrencyAmounts::CreateFlyingCurrencies() {
    RectTransform* source = initialRectForFlyingCurrenciesTest.Get();
    if (!source) return;
    CreateFlyingCurrencies(currencyAmountHolderIDTest, animationTypeTest, finalAmountTest, source,
                           LogTestCompletion);
}
#endif
