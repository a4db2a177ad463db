/*
 * Finds the topmost element under a screen point and serves that answer to clicks and to Input.
 * RaycastTop takes the root canvases from the top down and walks each one's objects with a point
 * in that canvas's own space: the screen point for overlays, the ray's crossing for world-space
 * ones. The first canvas with a hit ends the search. The static current decides which instance
 * owns the test installed in Input.
 */
#include "platform/ui/EventSystem.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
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
    // One qualifying graphic is enough, whatever the others on the object are set to.
    for (const Graphic* graphic : object.GetComponents<Graphic>()) {
        drawn = drawn || (graphic->isActiveAndEnabled() && graphic->raycastTarget);
    }
    if (!drawn || !layout->screenRect().Contains(point)) return false;
    return CanvasGroup::AllowsRaycasts(object) && CanvasGroup::EffectiveAlpha(object) > 0.0f;
}

// Depth first in child order, so the last hit found is the one drawn on top.
void Walk(const GameObject& object, Vector2 point, GameObject*& top) {
    if (!object.activeInHierarchy() || object.isMarkedForDestruction()) return;
    // A disabled nested canvas cuts off its whole subtree, itself included.
    for (const Canvas* nested : object.GetComponents<Canvas>()) {
        if (!nested->enabled()) return;
    }
    // A miss does not end the walk: a child lying outside its parent's rect can still be hit.
    if (IsHit(object, point)) top = const_cast<GameObject*>(&object);
    const Transform& transform = object.transform();
    for (std::size_t i = 0; i < transform.childCount(); ++i)
        Walk(transform.GetChild(i).gameObject(), point, top);
}

// A world-space canvas the pointer's ray crosses: where in its plane, and how far along the ray.
struct PlaneHit {
    const Canvas* canvas = nullptr;
    Vector2 point{0.0f};
    float distance = 0.0f;
};

// The ray from the main camera through the screen point against each world-space canvas's plane (the
// plane the window draws it in: its position, its rotation's x and y), nearest first. Only crossings
// between the camera's near and far planes count, as only those are drawn.
std::vector<PlaneHit> WorldPlaneHits(const std::vector<Canvas*>& canvases, Vector2 screenPoint) {
    std::vector<PlaneHit> hits;
    const Camera* camera = Camera::main();
    if (!camera) return hits;
    const Vector3 origin = camera->transform().position();
    const Vector3 direction = camera->ScreenPointToDirection(screenPoint);
    // Turns distance along the ray into depth along the view axis: for a ray 60 degrees off the
    // axis it is 0.5, so a distance of 10 is a depth of 5.
    const float depthPerDistance = glm::dot(direction, camera->transform().forward());
    for (const Canvas* canvas : canvases) {
        if (canvas->renderMode != Canvas::RenderMode::WorldSpace) continue;
        const Transform& plane = canvas->transform();
        const Quaternion rotation = plane.rotation();
        const Vector3 normal = rotation * Math::forward;
        const float across = glm::dot(direction, normal);
        if (std::abs(across) < 1e-6f) continue;  // the ray runs along the plane
        // A plane 10 units off along its normal, met with across at 0.5, is crossed at distance
        // 20. Flipping the normal flips both terms, so a canvas is hit from either side.
        const float distance = glm::dot(plane.position() - origin, normal) / across;
        const float depth = distance * depthPerDistance;
        if (distance <= 0.0f || depth < camera->nearClipPlane || depth > camera->farClipPlane) continue;
        // Undoing the rotation puts the offset on the canvas's own axes; z is about 0 there and is
        // dropped.
        const Vector3 local = glm::inverse(rotation) * (origin + direction * distance - plane.position());
        hits.push_back({canvas, Vector2(local.x, local.y), distance});
    }
    std::stable_sort(hits.begin(), hits.end(),
                     [](const PlaneHit& a, const PlaneHit& b) { return a.distance < b.distance; });
    return hits;
}

}  // namespace

GameObject* EventSystem::RaycastTop(Vector2 screenPoint) const {
    const std::vector<Canvas*> canvases = Canvas::ActiveRootCanvases();
    // The list comes bottom first, hence the reverse walk.
    for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) {
        if ((*it)->renderMode != Canvas::RenderMode::ScreenSpaceOverlay) continue;
        GameObject* top = nullptr;
        Walk((*it)->gameObject(), screenPoint, top);
        if (top) return top;
    }
    // Reached only when no overlay was hit. A canvas crossed where it has no element lets the
    // search go on to the next farther one.
    for (const PlaneHit& hit : WorldPlaneHits(canvases, screenPoint)) {
        GameObject* top = nullptr;
        Walk(hit.canvas->gameObject(), hit.point, top);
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
    // A system enabled while another is current leaves both current and the installed test alone.
    if (current) return;
    current = this;
    // Looks current up on each call instead of capturing this, so the test holds no pointer to a
    // system that may go. Passing the position picks the overload that raycasts; the finger
    // overload would ask Input again.
    Input::SetInterfaceHitTest([](int, Vector2 position) {
        const EventSystem* system = current.Get();
        return system && system->IsPointerOverGameObject(position);
    });
}

void EventSystem::OnDisable() {
    // A system that is not current must not take out the test the current one installed.
    if (current.Get() != this) return;
    current.Reset();
    Input::SetInterfaceHitTest({});
}
