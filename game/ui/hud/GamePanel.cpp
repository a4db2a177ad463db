/*
 * Fills the play HUD from the saved game and passes gameplay's requests on to its widgets.
 * Enabling the panel rewrites counters and level label and subscribes to touch and junk events;
 * disabling it unsubscribes. The junk-full warning is worked out from saved junk and player data
 * rather than from the counter's text. CreateFlyingImage joins a counter, the pool and the camera
 * to send an icon on its way.
 */
#include "game/ui/hud/GamePanel.h"

#include <string>

#include "game/framework/data/GameDataManager.h"
#include "game/framework/events/EventManager.h"
#include "game/framework/events/GameEvents.h"
#include "game/framework/pool/PoolManager.h"
#include "game/framework/save/SaveManager.h"
#include "game/ui/hud/FlyingImage.h"
#include "game/ui/widgets/TweenController.h"
#include "game/ui/widgets/UiPlacement.h"
#include "game/ui/widgets/WarningText.h"
#include "platform/engine/GameObject.h"
#include "platform/log/Log.h"
#include "platform/render/Camera.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

void GamePanel::OnEnable() {
    PanelWithCurrencyAmounts::OnEnable();
    // Without a SaveManager the counters and the level label are not written here, but the
    // power-up list and the listeners below are still set up.
    if (const SaveManager* save = SaveManager::Instance.Get()) {
        SetCurrencyAmountText(CurrencyAmountHolderID::Money, save->GetCurrentCurrencyAmount());
        SetCurrencyAmountText(CurrencyAmountHolderID::Junk, save->GetCurrentJunkAmount());
        // With money gates the key counter keeps whatever the scene gave it.
        const GameDataManager* data = GameDataManager::Instance.Get();
        if (data && data->GateUnlockedWithKey()) {
            SetCurrencyAmountHolderActive(CurrencyAmountHolderID::GateKey, true);
            SetCurrencyAmountText(CurrencyAmountHolderID::GateKey, save->GetGateKeyAmount());
        }
        if (Text* level = levelText.Get()) level->text = "Level " + std::to_string(save->GetLevelCounter());
    }
    if (GameObject* powerUps = powerUpsHolderPanel.Get()) powerUps->SetActive(true);
    EventManager::Get<FingerDown>().AddListener(this, &GamePanel::OnFingerDown);
    EventManager::Get<JunkCollected>().AddListener(this, &GamePanel::OnJunkCollected);
}

void GamePanel::OnDisable() {
    if (GameObject* powerUps = powerUpsHolderPanel.Get()) powerUps->SetActive(false);
    // Takes back exactly the two listeners OnEnable added, so a hidden panel gets no events and
    // showing it again does not register them twice.
    EventManager::Get<FingerDown>().RemoveListener(this, &GamePanel::OnFingerDown);
    EventManager::Get<JunkCollected>().RemoveListener(this, &GamePanel::OnJunkCollected);
}

void GamePanel::Start() {
    // Junk loaded from a save can already be at capacity before any JunkCollected arrives.
    CheckMaxJunkCapReached();
}

void GamePanel::OnFingerDown() {
    // Runs on each touch; after the first it changes nothing, as nothing in this class shows the
    // hint again.
    if (GameObject* hint = dragToMoveTutorial.Get()) hint->SetActive(false);
}

void GamePanel::OnJunkCollected() {
    CheckMaxJunkCapReached();
}

void GamePanel::Show(const Ref<WarningText>& warning, const std::string& text) {
    WarningText* shown = warning.Get();
    if (!shown) return;
    // The text is set before the message pops, so the previous wording never appears.
    shown->SetWarningText(text);
    shown->ShowWarningText(-1.0f);
}

void GamePanel::ShowGeneralPurposeWarningText(const std::string& text) {
    Show(generalPurposeWarningText, text);
}

void GamePanel::ShowNotEnoughDigPowerWarningText(const std::string& text) {
    Show(notEnoughDigPowerWarningText, text);
}

void GamePanel::SetReleaseToDigTextActive(bool active) {
    WarningText* message = releaseToDigText.Get();
    if (!message) return;
    if (active) {
        // Unlike the other two messages, this one's wording is not set here; it keeps the text its
        // widget has.
        message->ShowWarningText(-1.0f);
    } else {
        message->HideWarningText();
    }
}

void GamePanel::SetJunkIndicatorAnimationActive(bool active) {
    TweenController* pulse = junkIconTweenController.Get();
    if (!pulse) return;
    if (active) {
        pulse->StartTween();
    } else {
        pulse->StopTween(true);
    }
}

void GamePanel::SetJunkArrowIndicatorActive(bool active) {
    if (GameObject* arrow = junkArrowIndicator.Get()) arrow->SetActive(active);
}

void GamePanel::CheckMaxJunkCapReached() {
    GameObject* warning = junkMaxCapacityWarning.Get();
    if (!warning) return;
    // activeInHierarchy is also false when a parent is inactive. With the panel hidden, the check
    // therefore goes on to the comparison even if the warning's own flag is set.
    if (warning->activeInHierarchy()) {
        warning->SetActive(false);
        return;
    }
    const SaveManager* save = SaveManager::Instance.Get();
    const GameDataManager* data = GameDataManager::Instance.Get();
    // Without both sources the capacity can't be judged, so the warning stays as it is.
    if (!save || !data) return;
    // Reaching the capacity is enough: with a maximum of 50, junk of 50 shows the warning and 49
    // does not.
    warning->SetActive(save->GetCurrentJunkAmount() >= data->PlayerData().maxJunkCapacity);
}

void GamePanel::CreateFlyingImage(CurrencyAmountHolderID holderID, Pools::Types poolType,
                                  Vector3 worldPosition) {
    CurrencyAmountHolder* counter = GetCurrencyAmountHolder(holderID);
    const Image* icon = counter ? counter->CurrencyImage() : nullptr;
    const RectTransform* landing = icon ? icon->GetComponent<RectTransform>() : nullptr;
    const Camera* camera = Camera::main();
    PoolManager* pools = PoolManager::Instance.Get();
    // Everything the flight depends on is checked before Spawn, so no icon is taken from the pool
    // that could not fly.
    if (!landing || !camera || !pools) return;
    GameObject* image = pools->Spawn(poolType, &counter->transform());
    if (!image) return;
    FlyingImage* flying = image->GetComponent<FlyingImage>();
    RectTransform* rect = image->GetComponent<RectTransform>();
    if (!flying || !rect) {
        Log::Warning("GamePanel: the " + Pools::GetTypeStr(poolType) +
                     " pool's objects need a FlyingImage and a RectTransform; nothing flies");
        // The icon has already been taken out, so it must go back here; no flight will return it
        // on arrival.
        pools->Despawn(poolType, *image);
        return;
    }
    const Vector3 screenPoint = camera->WorldToScreenPoint(worldPosition);
    // The start has to be set before Fly, which moves the icon from wherever it stands. The depth
    // in screenPoint.z plays no part in the placement.
    UiPlacement::PlaceAt(*rect, Vector2(screenPoint.x, screenPoint.y));
    image->transform().SetLocalScale(Vector3(1.0f));
    // The landing point is passed in screen coordinates, and Fly converts it to an anchored
    // position for the flying icon. The icon and the counter's image therefore need not share a
    // parent or anchors.
    const Vector2 target = UiPlacement::ScreenPosition(*landing);
    flying->Fly(target.x, target.y, flyingImageDuration);
}
