/*
 * Enters the line in the RenderRegistry while enabled; leaving tolerates a missing registry.
 */
#include "platform/render/LineRenderer.h"

#include "platform/render/RenderRegistry.h"

void LineRenderer::OnEnable() {
    RenderRegistry::Current().Add(*this);
}

void LineRenderer::OnDisable() {
    if (RenderRegistry* registry = RenderRegistry::Find()) registry->Remove(*this);
}
