#pragma once
#include "game/gameplay/collectables/JunkID.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/math/Math.h"

class MeshFilter;

// One child model of a junk item.
class JunkModel final : public Behaviour {
public:
    ::JunkID junkID = ::JunkID::None;
    Ref<MeshFilter> meshFilter;  // its mesh

    ::JunkID JunkID() const { return junkID; }
    // Twice the extents of the mesh's bounds; zero without a mesh.
    Vector3 GetModelBoundsSize() const;
};
