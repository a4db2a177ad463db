/*
 * Appends to the kept text, then trims whole lines from its front.
 */
#include "game/sdk/legacy/QuarnSdkLogAsset.h"

#include <algorithm>

void QuarnSdkLogAsset::Append(const std::string& line) {
    log += line;
    log += '\n';
    // Counts breaks, not calls: a message holding one break uses two of the 30 lines.
    const std::size_t lines = static_cast<std::size_t>(std::count(log.begin(), log.end(), '\n'));
    if (lines <= maxLines) return;
    std::size_t cut = 0;
    for (std::size_t dropped = 0; dropped < lines - maxLines; ++dropped) cut = log.find('\n', cut) + 1;
    log.erase(0, cut);
}
