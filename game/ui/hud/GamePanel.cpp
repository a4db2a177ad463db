#include "game/ui/hud/GamePanel.h"

#include <string>

#include "game/framework/data/GameDataManager.h"
#include "game/framework/pool/PoolManager.h"
#include "game/framework/save/SaveManager.h"
#include "game/ui/widgets/WarningText.h"
#include "platform/engine/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiTweens.h"

const GamePanel::CurrencyCounter* GamePanel::GetCurrencyAmountHolder(CurrencyAmountHolderID holderID) const {
    for (const CurrencyCounter& counter : currencyAmountHolders)
        if (counter.holderID == holderID) return &counter;
    return nullptr;
}

void GamePanel::SetCurrencyAmountText(CurrencyAmountHolderID holderID, int amount) {
    const CurrencyCounter* counter = GetCurrencyAmountHolder(holderID);
    if (!counter) return;
    if (Text* text = counter->currencyAmountText.Get()) text->text = std::to_string(amount);
}

void GamePanel::SetCurrencyAmountHolderActive(CurrencyAmountHolderID holderID, bool active) {
    const CurrencyCounter* counter = GetCurrencyAmountHolder(holderID);
    if (GameObject* holder = counter ? counter->holder.Get() : nullptr) holder->SetActive(active);
}

void GamePanel::OnEnable() {
    const SaveManager* save = SaveManager::Instance.Get();
    if (!save) return;
    SetCurrencyAmountText(CurrencyAmountHolderID::Money, save->GetCurrentCurrencyAmount());
    SetCurrencyAmountText(CurrencyAmountHolderID::Junk, save->GetCurrentJunkAmount());
    // With money gates the key counter keeps whatever the scene gave it.
    const GameDataManager* data = GameDataManager::Instance.Get();
    if (data && data->GateUnlockedWithKey()) {
        SetCurrencyAmountHolderActive(CurrencyAmountHolderID::GateKey, true);
        SetCurrencyAmountText(CurrencyAmountHolderID::GateKey, save->GetGateKeyAmount());
    }
}

void GamePanel::CreateFlyingImage(CurrencyAmountHolderID holderID, Pools::Types poolType,
                                  Vector3 worldPosition) {
    const CurrencyCounter* counter = GetCurrencyAmountHolder(holderID);
    RectTransform* icon = counter ? counter->currencyImage.Get() : nullptr;
    const Camera* camera = Camera::main();
    PoolManager* pools = PoolManager::Instance.Get();
    if (!icon || !camera || !pools) return;
    GameObject* image = pools->Spawn(poolType, &icon->transform());
    if (!image) return;
    RectTransform* rect = image->GetComponent<RectTransform>();
    if (!rect) {
        pools->Despawn(poolType, *image);
        return;
    }

    // Anchored at the icon's centre, so flying there is moving the anchored position to zero. The offset
    // is in the icon's own units: screen pixels over the icon's screen scale.
    const Vector3 screenPoint = camera->WorldToScreenPoint(worldPosition);
    const Rect iconOnScreen = icon->screenRect();
    const Rect iconLocal = icon->rect();
    const Vector2 scale(iconLocal.width > 0.0f ? iconOnScreen.width / iconLocal.width : 1.0f,
                        iconLocal.height > 0.0f ? iconOnScreen.height / iconLocal.height : 1.0f);
    const Vector2 offset = Vector2(screenPoint.x, screenPoint.y) - iconOnScreen.center();
    rect->anchorMin = rect->anchorMax = Vector2(0.5f, 0.5f);
    rect->anchoredPosition = Vector2(scale.x > 0.0f ? offset.x / scale.x : offset.x,
                                     scale.y > 0.0f ? offset.y / scale.y : offset.y);
    Tweens::KillAll(*rect);
    Tweens::KillAll(image->transform());
    image->transform().SetLocalScale(Vector3(1.0f));

    const Ref<GameObject> flying(*image);
    Sequence sequence = Tweens::NewSequence();
    sequence.Append(UiTweens::AnchorPos(*rect, Vector2(0.0f), flyingImageDuration).SetEase(Ease::InOutSine));
    sequence.Insert(flyingImageShrinkDelay,
                    Tweens::Scale(image->transform(), 0.0f, flyingImageDuration - flyingImageShrinkDelay)
                        .SetEase(Ease::Linear));
    sequence.OnComplete([flying, poolType] {
        if (flying && PoolManager::Instance) PoolManager::Instance->Despawn(poolType, *flying);
    });
}

void GamePanel::ShowNotEnoughDigPowerWarningText(const std::string& text) {
    WarningText* warning = notEnoughDigPowerWarningText.Get();
    if (!warning) return;
    warning->SetWarningText(text);
    warning->ShowWarningText(-1.0f);
}

void GamePanel::ShowGeneralPurposeWarningText(const std::string& text) {
    WarningText* warning = generalPurposeWarningText.Get();
    if (!warning) return;
    warning->SetWarningText(text);
    warning->ShowWarningText(-1.0f);
}

void GamePanel::AnimateCurrencyAmountText(CurrencyAmountHolderID holderID, CurrencyAnimationType,
                                          int finalAmount,
                                          const std::function<void(CurrencyAmountHolderID, bool)>& callback) {
    const CurrencyCounter* counter = GetCurrencyAmountHolder(holderID);
    if (!counter) return;
    // Like the animation to come: the amount already shown changes nothing and calls nothing back.
    const Text* text = counter->currencyAmountText.Get();
    if (text && text->text == std::to_string(finalAmount)) return;
    SetCurrencyAmountText(holderID, finalAmount);
    if (callback) callback(holderID, false);
}

void GamePanel::CheckMaxJunkCapReached() {
    GameObject* warning = junkMaxCapacityWarning.Get();
    if (!warning) return;
    if (warning->activeSelf() && gameObject().activeInHierarchy()) {
        warning->SetActive(false);
        return;
    }
    const SaveManager* save = SaveManager::Instance.Get();
    const GameDataManager* data = GameDataManager::Instance.Get();
    if (!save || !data) return;
    warning->SetActive(save->GetCurrentJunkAmount() >= data->PlayerData().maxJunkCapacity);
}
