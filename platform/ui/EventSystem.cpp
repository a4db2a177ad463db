#include "platform/ui/EventSystem.h"

#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/input/Input.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"

Ref<EventSystem> EventSystem::current;

namespace {

bool IsHit(const GameObject& object, Vector2 point) {
    const RectTransform* layout = object.GetComponent<RectTransform>();
    if (!layout) return false;
    bool drawn = false;
    for (const Graphic* graphic : object.GetComponents<Graphic>()) {
        drawn = drawn || (graphic->isActiveAndEnabled() && graphic->raycastTarget);
    }
    if (!drawn || !layout->screenRect().Contains(point)) return false;
    return CanvasGroup::AllowsRaycasts(object) && CanvasGroup::EffectiveAlpha(object) > 0.0f;
}

// Depth first in child order, so the last hit found is the one drawn on top.
void Walk(const GameObject& object, Vector2 point, GameObject*& top) {
    if (!object.activeInHierarchy() || object.isMarkedForDestruction()) return;
    for (const Canvas* nested : object.GetComponents<Canvas>()) {
        if (!nested->enabled()) return;
    }
    if (IsHit(object, point)) top = const_cast<GameObject*>(&object);
    const Transform& transform = object.transform();
    for (std::size_t i = 0; i < transform.childCount(); ++i)
        Walk(transform.GetChild(i).gameObject(), point, top);
}

}  // namespace

GameObject* EventSystem::RaycastTop(Vector2 screenPoint) const {
    const std::vector<Canvas*> canvases = Canvas::ActiveRootCanvases();
    for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) {
        if ((*it)->renderMode != Canvas::RenderMode::ScreenSpaceOverlay) continue;
        GameObject* top = nullptr;
        Walk((*it)->gameObject(), screenPoint, top);
        if (top) return top;
    }
    return nullptr;
}

bool EventSystem::IsPointerOverGameObject(int fingerId) const {
    if (current.Get() != this) return false;
    return Input::IsPointerOverInterface(fingerId);
}

bool EventSystem::ClickAt(Vector2 screenPoint) const {
    GameObject* top = RaycastTop(screenPoint);
    if (!top) return false;
    Button* button = top->GetComponentInParent<Button>();
    return button && button->Click();
}

void EventSystem::OnEnable() {
    if (current) return;
    current = this;
    Input::SetInterfaceHitTest([](int, Vector2 position) {
        const EventSystem* system = current.Get();
        return system && system->IsPointerOverGameObject(position);
    });
}

void EventSystem::OnDisable() {
    if (current.Get() != this) return;
    current.Reset();
    Input::SetInterfaceHitTest({});
}
