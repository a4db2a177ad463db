/*
 * Keeps the list of dirt references for an area free of duplicates, clearing dead entries whenever
 * one is added or removed, while the const queries leave them in place.
 */
#include "game/gameplay/ground/DigArea.h"

#include <algorithm>

#include "game/gameplay/collectables/CollectableItem.h"
#include "game/gameplay/collectables/Dirt.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"

void DigArea::DropDead() {
    std::erase_if(_dirts, [](const Ref<Dirt>& dirt) { return !dirt; });
}

void DigArea::AddDirt(Dirt& dirt) {
    DropDead();
    const Ref<Dirt> entry(dirt);
    if (std::find(_dirts.begin(), _dirts.end(), entry) == _dirts.end()) _dirts.push_back(entry);
}

void DigArea::RemoveDirt(Dirt& dirt) {
    DropDead();
    const Ref<Dirt> entry(dirt);
    const auto found = std::find(_dirts.begin(), _dirts.end(), entry);
    if (found != _dirts.end()) _dirts.erase(found);
}

// Tests the entries rather than the list's size, because dead ones stay until the next AddDirt or
// RemoveDirt.
bool DigArea::IsAnyDirtOnArea() const {
    return std::any_of(_dirts.begin(), _dirts.end(), [](const Ref<Dirt>& dirt) { return bool(dirt); });
}

CollectableItem* DigArea::GetDirtFromArea() const {
    if (_dirts.empty()) return nullptr;
    const Ref<Dirt>& entry = _dirts[Random::Range(0, static_cast<int>(_dirts.size()))];
    return entry ? entry->gameObject().GetComponent<CollectableItem>() : nullptr;
}
