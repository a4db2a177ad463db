#pragma once
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

class GameObject;

// Editor tool: gives `to` a copy of every box collider on `from` and its active children.
class ColliderMatcher : public Behaviour {
public:
    Ref<GameObject> from;
    Ref<GameObject> to;

    // Editor action; nothing in the game calls it.
    void MatchAllColliders();
};
