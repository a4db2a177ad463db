#pragma once
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

class Transform;

// The town's registry of buildings. For now it carries what the player needs: the point the player is
// sent to at the start of play, at each level change and after a fall out of the world.
class TownController : public Behaviour {
public:
    static Ref<TownController> Instance;  // set in Awake, cleared when that town is destroyed

    Ref<Transform> playerStartingPoint;  // scene setting

    Transform* PlayerStartingPoint() const { return playerStartingPoint.Get(); }

protected:
    void Awake() override;
    void OnDestroy() override;
};
