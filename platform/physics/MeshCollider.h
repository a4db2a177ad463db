#pragma once
#include <memory>

#include "platform/mesh/Mesh.h"
#include "platform/physics/Collider.h"

// A concave triangle mesh (the diggable ground), scaled by its transform. It follows its mesh: after the
// mesh's vertices change (SetVertices, or EditVertices and MarkModified) the next physics step or query
// refits the changed region in place, so a query made later in the same frame sees the new shape, and
// bodies resting on the changed region wake up. Triangles are hit by queries from their front only.
class MeshCollider final : public Collider {
public:
    MeshCollider() = default;
    ColliderType type() const override { return ColliderType::Mesh; }

    const std::shared_ptr<Mesh>& sharedMesh() const { return meshValue; }
    // Setting the same mesh again is harmless (changes are followed anyway); null leaves no shape.
    void SetSharedMesh(std::shared_ptr<Mesh> mesh);

private:
    std::shared_ptr<Mesh> meshValue;
};
