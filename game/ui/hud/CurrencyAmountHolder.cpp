/*
 * Shows a currency amount as text and animates its changes. The text itself is the record of the
 * shown amount: ShownAmount parses it back, and Animate uses the result as its starting point, to
 * choose the tint and to skip amounts already shown. Text pulse, count-up and icon pulse are three
 * separate tweens, so code that ends the text's animation has to kill both the pulse and the
 * count-up.
 */
#include "game/ui/hud/CurrencyAmountHolder.h"

#include <charconv>
#include <cmath>
#include <string>

#include "platform/engine/GameObject.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiTweens.h"

void CurrencyAmountHolder::Awake() {
    Initialize();
}

// The text's colour as the scene made it is the colour every pulse returns to.
void CurrencyAmountHolder::Initialize() {
    // The colour is captured once only, because a later call could come during a pulse and take
    // the tint for the resting colour. Without a text the flag stays false, so a later call can
    // still capture it.
    if (_isInitialized) return;
    const Text* text = currencyAmountText.Get();
    if (!text) return;
    _currencyAmountTextInitialColor = text->color;
    _isInitialized = true;
}

Image* CurrencyAmountHolder::CurrencyImage() const {
    return currencyImage.Get();
}

int CurrencyAmountHolder::ShownAmount() const {
    const Text* text = currencyAmountText.Get();
    if (!text) return 0;
    const std::string& shown = text->text;
    int amount = 0;
    const auto [end, error] = std::from_chars(shown.data(), shown.data() + shown.size(), amount);
    // The whole text has to be one number that fits an int. "12" gives 12, while "3/10", an empty
    // text or an overflowing number gives 0.
    if (error != std::errc() || end != shown.data() + shown.size()) return 0;
    return amount;
}

void CurrencyAmountHolder::UpdateCurrencyAmountText(int amount) {
    // Killed before the write, or the next step of the count-up would overwrite the new amount.
    _countUpTween.Kill();
    if (Text* text = currencyAmountText.Get()) text->text = std::to_string(amount);
}

void CurrencyAmountHolder::AnimateNormal(int finalAmount, const PanelWithCurrencyAmountsSettings& settings,
                                         Completion callback) {
    Animate(finalAmount, settings, false, std::move(callback));
}

void CurrencyAmountHolder::AnimateCounter(int finalAmount, const PanelWithCurrencyAmountsSettings& settings,
                                          Completion callback) {
    Animate(finalAmount, settings, true, std::move(callback));
}

void CurrencyAmountHolder::Animate(int finalAmount, const PanelWithCurrencyAmountsSettings& settings,
                                   bool countUp, Completion callback) {
    // An animation may be requested before Awake has run, and the way back down needs the captured
    // colour.
    Initialize();
    Text* text = currencyAmountText.Get();
    if (!text) return;
    // During a count-up this is the number visible right now. A count from 10 to 20 interrupted at
    // 14 by a new amount of 30 goes on from 14, without a jump.
    const int shown = ShownAmount();
    if (shown == finalAmount) return;

    _isAnimating = true;
    _currencyAmountTextIncreaseDecreaseSequence.Kill();
    _countUpTween.Kill();

    // Equal amounts have already returned, so the second case is a real decrease.
    const Color tint = finalAmount > shown ? settings.textIncreaseColor : settings.textDecreaseColor;
    const Ref<CurrencyAmountHolder> self(this);
    Sequence sequence = Tweens::NewSequence();
    sequence.Append(
        Tweens::Scale(text->transform(), settings.textScaleIncreaseAmount, settings.textAnimDurationScaleUp));
    sequence.Join(UiTweens::ColorTo(*text, tint, settings.textAnimDurationScaleUp));
    if (countUp) {
        // Copied out because settings is a reference and the callback runs after this method has
        // returned.
        const float duration = settings.countDuration;
        sequence.AppendCallback([self, shown, finalAmount, duration] {
            if (self) self->StartCountUp(shown, finalAmount, duration);
        });
        // The count-up is not part of the sequence, so this interval of the same length holds the
        // text at its enlarged scale until the count is done.
        sequence.AppendInterval(duration);
    } else {
        sequence.AppendCallback([self, finalAmount] {
            if (!self) return;
            if (Text* shownText = self->currencyAmountText.Get())
                shownText->text = std::to_string(finalAmount);
        });
        // Here the amount is already written when the wait begins, so the new number stays
        // enlarged and tinted for this time before shrinking.
        sequence.AppendInterval(settings.waitingDurationBeforeAmountChangeOnNormalAnim);
    }
    sequence.Append(Tweens::Scale(text->transform(), 1.0f, settings.textAnimDurationScaleDown));
    sequence.Join(
        UiTweens::ColorTo(*text, _currencyAmountTextInitialColor, settings.textAnimDurationScaleDown));
    const CurrencyAmountHolderID id = holderID;
    // The id is copied and the callback is called without looking at self, so the caller hears of
    // the end even if the counter is gone by then.
    sequence.OnComplete([self, id, callback = std::move(callback)] {
        if (callback) callback(id, false);
        if (self) self->_isAnimating = false;
    });
    _currencyAmountTextIncreaseDecreaseSequence = sequence;
}

// Runs outside the pulse's sequence, so it must be ended by hand wherever the pulse is.
void CurrencyAmountHolder::StartCountUp(int from, int to, float duration) {
    Text* text = currencyAmountText.Get();
    if (!text) return;
    _countUpTween.Kill();
    const Ref<Text> shown(text);
    const double start = from;
    // Subtracting as doubles avoids int overflow for amounts far apart, and a double holds every
    // int exactly.
    const double change = static_cast<double>(to) - static_cast<double>(from);
    _countUpTween = Tweens::Value(0.0f, 1.0f, duration, [shown, start, change](float t) {
                        if (!shown) return;
                        // Truncation gives whole numbers on the way: from 10 to 15, t = 0.5 gives
                        // 12.5 and shows 12, and t = 1 gives exactly 15.
                        const double value = std::trunc(start + change * static_cast<double>(t));
                        shown->text = std::to_string(static_cast<long long>(value));
                    }).SetTarget(*text);
}

void CurrencyAmountHolder::AnimateCurrencyImage(const PanelWithCurrencyAmountsSettings& settings) {
    Image* image = currencyImage.Get();
    if (!image) return;
    // Icons of a burst land close together: each pulse starts again from where the last one got to.
    _imageTween.Kill();
    Sequence sequence = Tweens::NewSequence();
    sequence.Append(Tweens::Scale(image->transform(), settings.imageScaleIncreaseAmount,
                                  settings.imageAnimationDuration));
    sequence.Append(Tweens::Scale(image->transform(), 1.0f, settings.imageAnimationDuration));
    _imageTween = sequence;
}

void CurrencyAmountHolder::ResetCurrencyAmountHolder() {
    Initialize();
    // Without a captured colour there is nothing valid to restore, so the text is left alone.
    if (!_isInitialized) return;
    _currencyAmountTextIncreaseDecreaseSequence.Kill();
    // Both text tweens must end before scale and colour are written, or they would move them away
    // again. The icon's pulse is not touched.
    _countUpTween.Kill();
    if (Text* text = currencyAmountText.Get()) {
        text->transform().SetLocalScale(Vector3(1.0f));
        text->color = _currencyAmountTextInitialColor;
    }
    _isAnimating = false;
}

GameObject* CurrencyAmountHolder::GetFlyingCurrencyObject() {
    if (!flyingCurrencyImageTemplate) return nullptr;
    return &Instantiate(*flyingCurrencyImageTemplate);
}

void CurrencyAmountHolder::DestroyFlyingCurrencyObject(GameObject& icon) {
    Destroy(icon);
}
