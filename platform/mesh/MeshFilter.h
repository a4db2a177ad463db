#pragma once
#include <memory>

#include "platform/engine/Component.h"
#include "platform/mesh/Mesh.h"

// Holds the mesh an object shows. sharedMesh may be used by many objects (a template's mesh); mesh()
// gives this object its own copy to edit, so changes never leak into the other users.
class MeshFilter final : public Component {
public:
    MeshFilter() = default;

    const std::shared_ptr<Mesh>& sharedMesh() const { return current; }
    // Replaces the mesh; an own copy made earlier is let go (others holding it keep it).
    void SetSharedMesh(std::shared_ptr<Mesh> mesh);

    // This object's own mesh: on the first call a copy of sharedMesh (named "<name> Instance") that
    // becomes sharedMesh too; later calls return the same copy. Null while there is no mesh at all.
    const std::shared_ptr<Mesh>& mesh();

protected:
    // Listed for renderers while the object is active.
    void OnEnable() override;
    void OnDisable() override;

private:
    std::shared_ptr<Mesh> current;
    bool ownCopy = false;  // current was made by mesh() for this object
};
