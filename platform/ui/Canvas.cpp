/*
 * Keeps one list of enabled canvases per Engine and works out the stacking of the root ones from
 * it. Enabling adds an entry with a rising number, disabling takes it out. ActiveRootCanvases
 * filters and sorts afresh on each call, so a changed sortingOrder or parent needs no notice here.
 */
#include "platform/ui/Canvas.h"

#include <algorithm>
#include <cstdint>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"

namespace {

struct CanvasRegistry {
    struct Entry {
        Ref<Canvas> canvas;
        std::uint64_t enabledAt = 0;
    };
    std::vector<Entry> entries;
    std::uint64_t nextOrder = 0;
};

}  // namespace

bool Canvas::isRootCanvas() const {
    const Transform* parent = transform().parent();
    return !parent || parent->gameObject().GetComponentInParent<Canvas>(true) == nullptr;
}

void Canvas::OnEnable() {
    auto& registry = Engine::Current().Service<CanvasRegistry>();
    // The number is new on each enable, so a canvas switched off and on again rises above others
    // of equal sortingOrder.
    registry.entries.push_back({Ref<Canvas>(this), ++registry.nextOrder});
}

void Canvas::OnDisable() {
    if (!Engine::Exists()) return;
    auto& registry = Engine::Current().Service<CanvasRegistry>();
    std::erase_if(registry.entries,
                  [this](const CanvasRegistry::Entry& e) { return !e.canvas || e.canvas.Get() == this; });
}

std::vector<Canvas*> Canvas::ActiveRootCanvases() {
    std::vector<Canvas*> result;
    if (!Engine::Exists()) return result;
    auto* registry = Engine::Current().FindService<CanvasRegistry>();
    if (!registry) return result;
    std::vector<CanvasRegistry::Entry> live;
    for (const auto& entry : registry->entries) {
        Canvas* canvas = entry.canvas.Get();
        if (canvas && canvas->isActiveAndEnabled() && !canvas->isMarkedForDestruction() &&
            canvas->isRootCanvas()) {
            live.push_back(entry);
        }
    }
    std::stable_sort(live.begin(), live.end(), [](const auto& a, const auto& b) {
        // Canvases enabled as A (order 0), B (order 5), C (order 0) come out as A, C, B.
        if (a.canvas->sortingOrder != b.canvas->sortingOrder) {
            return a.canvas->sortingOrder < b.canvas->sortingOrder;
        }
        return a.enabledAt < b.enabledAt;
    });
    for (const auto& entry : live) result.push_back(entry.canvas.Get());
    return result;
}
