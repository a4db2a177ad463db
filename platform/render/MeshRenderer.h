#pragma once
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/render/Material.h"

// Draws the object's mesh with its materials: the first one colours the mesh (the window draws only
// that), the others are the mesh's further passes, kept so game code can read and change them (a
// ground's wireframe overlay). Headless, it only keeps them. Never without a first material.
class MeshRenderer final : public Behaviour {
public:
    MeshRenderer() : materialList(1) {}
    explicit MeshRenderer(Material material) : materialList{std::move(material)} {}
    explicit MeshRenderer(std::vector<Material> materials)
        : materialList(materials.empty() ? std::vector<Material>(1) : std::move(materials)) {}

    const Material& material() const { return materialList.front(); }
    Material& material() { return materialList.front(); }
    void SetMaterial(Material material) { materialList.front() = std::move(material); }

    // A copy of the list, as an engine hands it out; change it and assign it back with SetMaterials.
    std::vector<Material> materials() const { return materialList; }
    int materialCount() const { return static_cast<int>(materialList.size()); }
    void SetMaterials(std::vector<Material> materials) {
        if (!materials.empty()) materialList = std::move(materials);
    }

private:
    std::vector<Material> materialList;
};
