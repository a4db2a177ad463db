/*
 * Passes on a shared mesh until mesh() is first called, then swaps in a private copy, and keeps
 * the filter in the render registry while it is enabled.
 */
#include "platform/mesh/MeshFilter.h"

#include "platform/engine/Engine.h"
#include "platform/render/RenderRegistry.h"

void MeshFilter::SetSharedMesh(std::shared_ptr<Mesh> mesh) {
    current = std::move(mesh);
    // Cleared so that the next mesh() call copies the new mesh before anyone edits it.
    ownCopy = false;
}

const std::shared_ptr<Mesh>& MeshFilter::mesh() {
    if (current && !ownCopy) {
        auto copy = std::make_shared<Mesh>(*current);
        copy->name = current->name + " Instance";
        current = std::move(copy);
        ownCopy = true;
    }
    return current;
}

void MeshFilter::OnEnable() {
    RenderRegistry::Current().Add(*this);
}

void MeshFilter::OnDisable() {
    if (RenderRegistry* registry = RenderRegistry::Find()) registry->Remove(*this);
}
