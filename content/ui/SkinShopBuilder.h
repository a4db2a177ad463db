#pragma once

class ShopPanelBase;

// The skin shop's screen: clear over the upper half, where the character wears the centred skin, and a
// card over the lower half with the title and the close button, the tabs, the strip of 400-unit entries
// (dragged sideways; the centred one grows) and its warning line. Entries show the item's icon and name and a SELECT or WATCH AD button, or
// EQUIPPED; the strip ends in a COMING SOON placeholder.
class SkinShopBuilder {
public:
    SkinShopBuilder() = delete;

    static constexpr float entryWidth = 400.0f;

    // Fills the panel's object (a child of the canvas) and sets the panel's fields.
    static void Build(ShopPanelBase& panel);
};
