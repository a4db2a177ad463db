/*
 * Opens the skin offer panel with hand-made shop items and checks what its two buttons lead to,
 * depending on the item's price type. Open puts the item into the panel and then shows it, and
 * SkinOfferEvents records the unlock and pop-up-closed events that follow. The recorder is created
 * once the session is running and is not emptied in between, so later checks count from the start
 * of the test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "content/autoplay/PlaySession.h"
#include "game/framework/events/EventManager.h"
#include "game/framework/events/GameEvents.h"
#include "game/framework/save/SaveManager.h"
#include "game/ui/offers/SkinOfferPanel.h"
#include "game/ui/panels/UIManager.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"
#include "support/GameSession.h"

using namespace GameSession;

namespace {

// Hears the unlocks and the pop-ups closing.
class SkinOfferEvents final : public Behaviour {
public:
    // Both lists keep the order of the events, so a repeated unlock or closing shows up as an
    // extra entry.
    std::vector<std::string> unlocked;
    std::vector<Panel::Type> closed;

protected:
    void OnEnable() override {
        EventManager::Get<ItemUnlocked>().AddListener(this, &SkinOfferEvents::OnItemUnlocked);
        EventManager::Get<PopUpPanelClosed>().AddListener(this, &SkinOfferEvents::OnPopUpPanelClosed);
    }
    void OnDisable() override {
        EventManager::Get<ItemUnlocked>().RemoveListener(this, &SkinOfferEvents::OnItemUnlocked);
        EventManager::Get<PopUpPanelClosed>().RemoveListener(this, &SkinOfferEvents::OnPopUpPanelClosed);
    }

private:
    void OnItemUnlocked(std::string id, ShopItemCategory, ShopPanelType) { unlocked.push_back(std::move(id)); }
    void OnPopUpPanelClosed(Panel::Type type) { closed.push_back(type); }
};

// Uses the id as the name too, so the panel's text can be compared with the id; "ChefMan" gets the
// icon "skin_ChefMan". Fields not set here keep their defaults.
ShopItem Skin(const char* id, ShopItemPriceType price) {
    ShopItem item;
    item.ItemID = id;
    item.ItemName = id;
    item.ItemIcon = std::string("skin_") + id;
    item.PriceType = price;
    return item;
}

SkinOfferPanel& Offer() {
    return *UIManager::Instance->skinOfferPanel;
}

bool OfferShown() {
    return Offer().gameObject().activeInHierarchy();
}

void Open(const ShopItem& item) {
    // Set before the panel is shown, so that it opens with this item and not with the previous
    // one.
    Offer().SetOfferItem(item);
    UIManager::Instance->ShowPanel(Panel::Type::SkinOfferPanel, true, false);
}

bool Unlocked(const std::string& id) {
    const auto& ids = SaveManager::Instance->state.unlockedShopItemIds;
    // The id list may be unset, as when nothing has been unlocked; that is tested first and counts
    // as not unlocked.
    return ids && std::find(ids->begin(), ids->end(), id) != ids->end();
}

TEST(SkinOfferPlay, OnlyARewardedSkinCanBeUnlockedByWatchingAndNoThanksUnlocksNothing) {
    TempDataDir data("skin-offer");
    PlaySession session(Settings(data));
    ASSERT_TRUE(session.Start());
    RunFor(session, 3.0);
    SkinOfferEvents& events = GameObject::Create("SkinOfferEvents").AddComponent<SkinOfferEvents>();

    // Neither price type can be paid by watching, so the rewarded button must be switched off and
    // declining is the way out.
    for (ShopItemPriceType price : {ShopItemPriceType::Normal, ShopItemPriceType::None}) {
        Open(Skin("CowboyMan", price));
        ASSERT_TRUE(OfferShown());
        EXPECT_FALSE(Offer().purchaseButtonRewarded->gameObject().activeSelf()) << "only no thanks";
        EXPECT_TRUE(Offer().noThanksButton->Click());
        EXPECT_FALSE(OfferShown());
    }
    EXPECT_TRUE(events.unlocked.empty());
    // One closing per declined offer, two in all; the exact list would also show a panel that
    // reports its closing twice.
    EXPECT_EQ(events.closed, (std::vector<Panel::Type>{Panel::Type::SkinOfferPanel, Panel::Type::SkinOfferPanel}));

    Open(Skin("ChefMan", ShopItemPriceType::Rewarded));
    EXPECT_EQ(Offer().itemDescriptionText->text, "ChefMan");
    ASSERT_TRUE(Offer().purchaseButtonRewarded->gameObject().activeInHierarchy());
    // Tapped again whenever the panel is usable: an advertisement not loaded yet only pops the warning.
    ASSERT_TRUE(RunUntil(
        session,
        [] {
            // Tests for the closed panel before clicking, so nothing is tapped once the offer is
            // gone. A click still returns false, and the closing is noticed on a later call.
            if (!OfferShown()) return true;
            if (Offer().panelCanvasGroup->interactable) Offer().purchaseButtonRewarded->Click();
            return false;
        },
        15.0));
    EXPECT_EQ(events.unlocked, std::vector<std::string>{"ChefMan"});
    EXPECT_TRUE(Unlocked("ChefMan"));
    // Watching does more than unlock the skin: it also becomes the selected one of its category.
    EXPECT_EQ(SaveManager::Instance->GetLastSelectedItemID(ShopItemCategory::SkinBasic), "ChefMan");
    // The two declined offers and this one make three closings.
    EXPECT_EQ(events.closed.size(), 3u);
}

}  // namespace
