/*
 * Sets one shader value on the ground's second material according to the screen height.
 */
#include "game/gameplay/ground/DiggableGroundShaderController.h"

#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/Screen.h"

void DiggableGroundShaderController::Awake() {
    _groundRenderer = gameObject().GetComponent<MeshRenderer>();
    MeshRenderer* renderer = _groundRenderer.Get();
    if (!renderer || renderer->materialCount() < 2) return;
    std::vector<Material> materials = renderer->materials();
    // The comparison is strict, so a screen of exactly 1792 pixels keeps the overlay.
    const bool smallScreen = screenHeightThreshold > static_cast<float>(Screen::height());
    materials[1].SetFloat(wireframePowerProperty, smallScreen ? wireframeOffPower : wireframeOnPower);
    // The edited list is handed back whole, with the other materials in their places.
    renderer->SetMaterials(std::move(materials));
}
