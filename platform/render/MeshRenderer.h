#pragma once
#include "platform/engine/Behaviour.h"
#include "platform/render/Material.h"

// Draws the object's mesh with one material. Headless, it only keeps the material so game code can
// change and read it.
class MeshRenderer final : public Behaviour {
public:
    MeshRenderer() = default;
    explicit MeshRenderer(Material material) : materialValue(std::move(material)) {}

    const Material& material() const { return materialValue; }
    Material& material() { return materialValue; }
    void SetMaterial(Material material) { materialValue = std::move(material); }

private:
    Material materialValue;
};
