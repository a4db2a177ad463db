#pragma once
#ifdef DIGSITE_DEVELOPER_BUILD
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

class Mesh;
class MeshFilter;

// Merges the meshes of its object and its children into one mesh on its object, in the object's own
// space, and hides the parts. Combining again gives the same mesh: the parts of the first combine and
// the object's own mesh from before it are kept.
class MeshCombiner final : public Behaviour {
public:
    bool createMeshCollider = false;
    bool includeInactiveChildMeshFilters = true;
    std::string saveFolder;  // where a developer keeps a combined mesh; the combine itself does not save
    std::string saveName;

    void Combine();

    std::size_t PartCount() const { return parts.size() + (ownMesh ? 1 : 0); }

private:
    std::vector<Ref<MeshFilter>> parts;  // the children combined so far
    std::shared_ptr<const Mesh> ownMesh;  // the object's own mesh before the first combine
    std::shared_ptr<const Mesh> combined;
};
#endif
