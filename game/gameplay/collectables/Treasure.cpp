#include "game/gameplay/collectables/Treasure.h"

void Treasure::SetTreasurePrice(int price) {
    if (price <= 0) return;
    sendToMuseumPrice = price;
}
