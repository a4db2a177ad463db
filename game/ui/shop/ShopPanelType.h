#pragma once

// Which shop a shop panel is; only Skins has a panel, the others are ignored by the skin controller.
enum class ShopPanelType : int {
    Skins = 0,
    Pets = 1,
    Daddies = 2,
};
