#pragma once
#include <string>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

class Image;
class Text;

// A counter standing in the world (on a world-space canvas): an icon and "current/total".
class CurrencyAmountWorldUIHolder final : public Behaviour {
public:
    Ref<Image> currencySpriteRenderer;  // the icon; may be absent
    Ref<Text> currencyAmountText;       // may be absent

    void SetGemSprite(const std::string& sprite);
    // Writes "{current}/{total}".
    void SetAmountText(int current, int total);
};
