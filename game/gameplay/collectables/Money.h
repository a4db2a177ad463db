#pragma once
#include <vector>

#include "game/framework/util/IResetable.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

class CollectableItem;
class MoneyModel;

// Shows the banknote model that matches the money item's value. The models are expected in ascending
// order of value.
class Money final : public Behaviour, public IResetable {
public:
    // Shows the last model whose value is at most the item's value and hides the rest; no match hides all.
    void ChangeMoneyModelWithValue();
    // Value back to 1, model refreshed.
    void ResetObject() override;

    const std::vector<Ref<MoneyModel>>& MoneyModels() const { return _moneyModels; }

protected:
    void Awake() override;
    void Start() override;

private:
    Ref<CollectableItem> item;
    std::vector<Ref<MoneyModel>> _moneyModels;
};
