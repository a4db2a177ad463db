/*
 * Picks the visible banknote model from the item's value, once at Start and again whenever the
 * value is reset or a caller asks for a refresh.
 */
#include "game/gameplay/collectables/Money.h"

#include "game/gameplay/collectables/CollectableItem.h"
#include "game/gameplay/collectables/MoneyModel.h"
#include "platform/engine/GameObject.h"

void Money::Awake() {
    item = gameObject().GetComponent<CollectableItem>();
    // Passing true takes in inactive children too, so models that start hidden are still listed.
    for (MoneyModel* model : gameObject().GetComponentsInChildren<MoneyModel>(true))
        _moneyModels.emplace_back(model);
}

void Money::Start() {
    ChangeMoneyModelWithValue();
}

void Money::ChangeMoneyModelWithValue() {
    const int value = item ? item->CollectableItemData().value : 0;
    bool shown = false;
    // Walks from the highest value down, so the first match is the largest that fits: with models
    // 1, 5 and 10 and a value of 7, 10 is hidden, 5 shown and 1 hidden.
    for (auto model = _moneyModels.rbegin(); model != _moneyModels.rend(); ++model) {
        if (!*model) continue;
        const bool show = !shown && (*model)->Value() <= value;
        (*model)->gameObject().SetActive(show);
        shown = shown || show;
    }
}

void Money::ResetObject() {
    if (item) item->CollectableItemData().SetValue(1);
    ChangeMoneyModelWithValue();
}
