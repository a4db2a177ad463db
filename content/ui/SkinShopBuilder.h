#pragma once

class ShopPanelBase;

// The skin shop's screen: a full-screen card with the title, the tabs along the top, the strip of
// 400-unit entries in the middle (dragged sideways; the centred one grows), its warning line and the
// close button at the bottom. Entries show the item's icon and name and a SELECT or WATCH AD button, or
// EQUIPPED; the strip ends in a COMING SOON placeholder.
class SkinShopBuilder {
public:
    SkinShopBuilder() = delete;

    static constexpr float entryWidth = 400.0f;

    // Fills the panel's object (a child of the canvas) and sets the panel's fields.
    static void Build(ShopPanelBase& panel);
};
