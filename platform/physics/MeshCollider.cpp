#include "platform/physics/MeshCollider.h"

void MeshCollider::SetSharedMesh(std::shared_ptr<Mesh> mesh) {
    // The ground hands its mesh over again after every change; its revision already tells what moved,
    // so the same mesh again must not cost a build from scratch.
    if (mesh == meshValue) return;
    meshValue = std::move(mesh);
    ShapeChanged();
}
