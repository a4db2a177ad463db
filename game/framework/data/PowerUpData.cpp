/*
 * Fills the duration into a power-up's authored description by copying the text piece by piece
 * around each placeholder.
 */
#include "game/framework/data/PowerUpData.h"

#include <string_view>

#include "game/framework/data/DecimalText.h"

std::string PowerUpData::GetDescription() const {
    // The negated comparison also sends NaN here, along with zero and negative durations.
    if (!(duration > 0.0f)) return description;

    static constexpr std::string_view placeholder = "{duration}";
    const std::string replacement = ShortestDecimalText(duration) + " SEC.";
    std::string text;
    std::size_t from = 0;
    for (std::size_t at = description.find(placeholder); at != std::string::npos;
         at = description.find(placeholder, from)) {
        text.append(description, from, at - from);
        text += replacement;
        from = at + placeholder.size();
    }
    text.append(description, from, std::string::npos);
    return text;
}
