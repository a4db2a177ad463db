#pragma once
#ifdef DIGSITE_DEVELOPER_BUILD
#include <vector>

#include "platform/debug/DebugDraw.h"
#include "platform/engine/Behaviour.h"

class Collider;

// When drawn: the colliders on layer 6 within radius of the object (logged as a count) and, for each
// one its own collider overlaps, a red ray from that collider along the way out of the overlap (its
// length logged).
class ShowPenetration final : public Behaviour, public IDebugDrawer {
public:
    static constexpr int layerMask = 64;

    float radius = 3.0f;
    int maxNeighbours = 16;

    void OnDrawGizmos(DebugDraw& draw) override;

protected:
    void Start() override;
    void OnEnable() override { DebugDrawers::Add(*this); }
    void OnDisable() override { DebugDrawers::Remove(*this); }

private:
    std::vector<Collider*> neighbours;
};
#endif
