#pragma once
#include "platform/engine/Behaviour.h"

// One banknote model of a money item.
class MoneyModel final : public Behaviour {
public:
    int value = 1;  // the smallest item value that shows this model

    int Value() const { return value; }
};
