/*
 * Remembers who stands at the table and finds room for the next replica, passing over empty
 * references and slots already filled.
 */
#include "game/town/museum/ExhibitionTable.h"

#include "game/town/museum/Customer.h"
#include "game/town/museum/TreasureSlot.h"

TreasureSlot* ExhibitionTable::GetFirstAvailableTreasureSlot() const {
    for (const Ref<TreasureSlot>& slot : treasureSlots)
        if (slot && !slot->IsHoldingTreasure()) return slot.Get();
    return nullptr;
}

::Customer* ExhibitionTable::Viewer() const {
    return viewer.Get();
}

void ExhibitionTable::SetViewer(::Customer* customer) {
    viewer = customer;
}
