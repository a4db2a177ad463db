/*
 * Dresses the player by replacing the current model with the template that matches a skin id. Ids
 * arrive as item names, from the save or from shop events, are turned into enum values and end in
 * ChangeSkin, which returns early when nothing has to change. Shop events are heard only while the
 * component is enabled; the first dressing comes from a delayed routine begun at Start.
 */
#include "game/gameplay/player/PlayerSkinController.h"

#include "game/framework/events/EventManager.h"
#include "game/framework/events/GameEvents.h"
#include "game/framework/save/SaveManager.h"
#include "game/gameplay/player/CharacterSkin.h"
#include "platform/engine/GameObject.h"
#include "platform/log/Log.h"
#ifdef DIGSITE_DEVELOPER_BUILD
#include <iterator>

#include "platform/engine/Random.h"
#endif

void PlayerSkinController::Awake() {
    // A model already standing under the player counts as the worn skin, so choosing its id later
    // swaps nothing.
    _currentSkin = gameObject().GetComponentInChildren<CharacterSkin>();
}

void PlayerSkinController::Start() {
    StartRoutine(WearSelectedLater());
}

Routine PlayerSkinController::WearSelectedLater() {
    co_await WaitForSeconds(startDelaySeconds);
    ChangeSkinToLastSelected();
}

void PlayerSkinController::OnEnable() {
    EventManager::Get<ShopItemChanged>().AddListener(this, &PlayerSkinController::OnShopItemChanged);
    EventManager::Get<ItemUnlocked>().AddListener(this, &PlayerSkinController::OnShopItemChanged);
    EventManager::Get<ShopClose>().AddListener(this, &PlayerSkinController::OnShopClose);
}

void PlayerSkinController::OnDisable() {
    EventManager::Get<ShopItemChanged>().RemoveListener(this, &PlayerSkinController::OnShopItemChanged);
    EventManager::Get<ItemUnlocked>().RemoveListener(this, &PlayerSkinController::OnShopItemChanged);
    EventManager::Get<ShopClose>().RemoveListener(this, &PlayerSkinController::OnShopClose);
}

void PlayerSkinController::ChangeSkinToLastSelected() {
    if (!SaveManager::Instance) return;
    // With no stored selection the worn skin simply stays.
    if (auto id = SaveManager::Instance->GetLastSelectedItemID(ShopItemCategory::SkinBasic))
        ChangeSkinByItemID(*id);
}

void PlayerSkinController::ChangeSkinByItemID(const std::string& itemID) {
    // Text that names no SkinID member is ignored here, so an unknown item id never reaches
    // ChangeSkin.
    if (auto skin = EnumFromName<::SkinID>(itemID)) ChangeSkin(*skin);
}

void PlayerSkinController::OnShopItemChanged(const std::string& itemID, ShopItemCategory,
                                             ShopPanelType panelType) {
    if (panelType == ShopPanelType::Skins) ChangeSkinByItemID(itemID);
}

void PlayerSkinController::OnShopClose(ShopPanelType panelType) {
    if (panelType == ShopPanelType::Skins) ChangeSkinToLastSelected();
}

void PlayerSkinController::ChangeSkin(::SkinID skinID) {
    CharacterSkin* old = _currentSkin.Get();
    if (old && old->SkinID() == skinID) return;
    const SkinTemplate* chosen = nullptr;
    for (const SkinTemplate& entry : skinTemplates) {
        if (entry.skinID == skinID) {
            chosen = &entry;
            break;
        }
    }
    if (!chosen) return;

    // The new model is built while the old one still stands, so a template that turns out to have
    // no CharacterSkin can be dropped without leaving the player bare.
    GameObject& model = Instantiate(chosen->skinTemplate, transform());
    model.transform().SetLocalPosition(Vector3(0.0f));
    model.transform().SetLocalRotation(Math::identity);
    CharacterSkin* skin = model.GetComponent<CharacterSkin>();
    if (!skin) {
        Log::Error("PlayerSkinController of '" + gameObject().name + "': template '" + model.name +
                   "' has no CharacterSkin; the worn skin stays");
        Destroy(model);
        return;
    }
    // During this event CurrentSkin() still returns the old skin, so listeners have to use the
    // argument. The old model is destroyed only afterwards, because things such as the item stack
    // may still hang on it.
    EventManager::Get<PlayerSkinChanged>().Execute(*skin);
    if (old) Destroy(old->gameObject());
    _currentSkin = skin;
}

#ifdef DIGSITE_DEVELOPER_BUILD
void PlayerSkinController::ChangeSkinTest() {
    const auto& members = EnumNames<::SkinID>::members;
    // Draws a table index and not an enum number, so the ids need not be contiguous. Drawing the
    // worn skin changes nothing.
    ChangeSkin(members[Random::Range(0, static_cast<int>(std::size(members)))].value);
}
#endif
