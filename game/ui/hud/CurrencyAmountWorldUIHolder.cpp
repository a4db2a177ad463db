/*
 * Writes an icon's sprite and a "current/total" text on request, for example "3/10", and skips
 * whichever widget is absent.
 */
#include "game/ui/hud/CurrencyAmountWorldUIHolder.h"

#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

void CurrencyAmountWorldUIHolder::SetGemSprite(const std::string& sprite) {
    if (Image* icon = currencySpriteRenderer.Get()) icon->sprite = sprite;
}

void CurrencyAmountWorldUIHolder::SetAmountText(int current, int total) {
    if (Text* text = currencyAmountText.Get())
        text->text = std::to_string(current) + "/" + std::to_string(total);
}
