#pragma once
#include "platform/engine/Behaviour.h"

class GameObject;

// What an item does once it has reached its collector (stack it, pay money, use a key...). The
// collector is the collecting character's scene object, valid for the call.
class CollectionBehaviour : public Behaviour {
public:
    virtual void Execute(GameObject& collector) = 0;
};
