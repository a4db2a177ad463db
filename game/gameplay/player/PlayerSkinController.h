#pragma once
#include <string>
#include <vector>

#include "game/gameplay/player/SkinID.h"
#include "game/ui/shop/ShopItemCategory.h"
#include "game/ui/shop/ShopPanelType.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Template.h"

class CharacterSkin;

// Dresses the player in one skin model at a time. 0.1 s after it starts the character wears the skin last
// selected in the skin shop; while the skins shop is open, the centred or unlocked skin is previewed, and
// closing the shop puts the selected one back on. Each swap raises PlayerSkinChanged with the new model
// while the old one still stands, so the dig, fall, movement, shovel and stack controllers re-bind (the
// stack moves over) before the old model is destroyed. Lives on the player's root; the worn model is a
// direct child.
class PlayerSkinController : public Behaviour {
public:
    struct SkinTemplate {
        ::SkinID skinID{};
        Template skinTemplate;  // its root carries a CharacterSkin with the same id
    };

    static constexpr float startDelaySeconds = 0.1f;

    std::vector<SkinTemplate> skinTemplates;  // scene setting, one per skin

    // Wears the first template with that id; nothing when it is the worn skin or has no template.
    void ChangeSkin(::SkinID skinID);
    // Wears the last selected SkinBasic item when its id names a skin.
    void ChangeSkinToLastSelected();
#ifdef DIGSITE_DEVELOPER_BUILD
    void ChangeSkinTest();  // a skin drawn from all of them
#endif

    CharacterSkin* CurrentSkin() const {
        return _currentSkin.Get();
    }

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Routine WearSelectedLater();
    void OnShopItemChanged(const std::string& itemID, ShopItemCategory category, ShopPanelType panelType);
    void OnShopClose(ShopPanelType panelType);
    void ChangeSkinByItemID(const std::string& itemID);

    Ref<CharacterSkin> _currentSkin;
};
