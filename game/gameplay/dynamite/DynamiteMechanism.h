#pragma once
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"

class DiggableGround;
class Dynamite;
class DynamiteBomber;
class GameObject;
class IDynamitePart;
class LineRenderer;
class PowerUp;
class PowerUpPanelActivator;
class Transform;

// A dynamite station beside a diggable ground. A Dynamite grant (PowerUpActivated) makes every enabled
// station that has not blown yet hide its offer pad, play its parts in hierarchy order (the plunger goes
// down, the charge blows), dig its ground once with a large hole, and hide for good: the current level
// keeps its id as used, and a used station is hidden 0.5 s into every later start of the level.
//
// The blast dig is never lost: while the ground is still settling another dig (or not built yet) the
// station waits and digs once the ground is free, and the id is recorded only after the ground took the
// dig. Main thread only.
class DynamiteMechanism : public Behaviour {
public:
    static constexpr float usedCheckDelaySeconds = 0.5f;

    int id = 0;  // scene setting: the station's id in the level's list of used dynamite
    Ref<Dynamite> dynamite;
    Ref<DynamiteBomber> dynamiteBomber;
    Ref<Transform> ropePoint1;
    Ref<Transform> ropePoint2;
    Ref<PowerUpPanelActivator> powerUpPanelActivator;  // the station's offer pad
    Ref<DiggableGround> diggableGround;
    float radius = 5.0f;  // metres
    int power = 10;       // above the ground's hardness
    int dirtAmount = 50;  // dirt items thrown

    bool IsMechanismActivated() const { return _isMechanismActivated; }
    bool IsBlastDone() const { return blastDone; }

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Routine HideWhenUsed();
    Routine BlastSequence();
    void OnPowerUpActivated(PowerUp& powerUp);

    bool _isMechanismActivated = false;
    bool blastDone = false;
    std::vector<IDynamitePart*> _dynamiteParts;  // components of the station's own children
    Ref<LineRenderer> lineRenderer;
};
