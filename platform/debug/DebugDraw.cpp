/*
 * Records debug shapes as data; nothing is put on the screen here. A DebugDraw pen turns each call
 * into an item that carries the pen's current color and matrix. DebugDrawers keeps the registered
 * drawers and the selected object in an engine service, and Collect gives each live drawer a pen
 * and joins the items in order of registration.
 */
#include "platform/debug/DebugDraw.h"
#ifdef DIGSITE_DEVELOPER_BUILD

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"

namespace {

// Held as Refs, so a drawer or object that has gone reads as null.
struct DrawerList {
    std::vector<Ref<IDebugDrawer>> drawers;
    Ref<GameObject> selected;
};

// Gives null without an Engine, so callers must check. Only Add and Select create the list; the
// others pass false and treat a missing list as empty.
DrawerList* Drawers(bool create) {
    if (!Engine::Exists()) return nullptr;
    return create ? &Engine::Current().Service<DrawerList>() : Engine::Current().FindService<DrawerList>();
}

Vector3 Point(const glm::mat4& m, Vector3 p) {
    // The 1 makes the matrix's translation count. The resulting w is dropped without a divide, so
    // the matrix has to be affine.
    return Vector3(m * glm::vec4(p, 1.0f));
}

}  // namespace

// The pointers lead into items and hold only until that list changes or goes away.
std::vector<const DebugDrawList::Item*> DebugDrawList::Of(Shape shape) const {
    std::vector<const Item*> found;
    for (const Item& item : items)
        if (item.shape == shape) found.push_back(&item);
    return found;
}

void DebugDraw::DrawLine(Vector3 from, Vector3 to) {
    DebugDrawList::Item item;
    item.shape = DebugDrawList::Shape::Line;
    item.color = color;
    // A line has no model matrix, so its ends are transformed at once; later changes to the pen's
    // matrix do not move it.
    item.from = Point(matrix, from);
    item.to = Point(matrix, to);
    drawn.items.push_back(std::move(item));
}

void DebugDraw::AddShape(DebugDrawList::Shape shape, const glm::mat4& model, std::shared_ptr<const Mesh> mesh) {
    DebugDrawList::Item item;
    item.shape = shape;
    item.color = color;
    item.model = model;
    item.mesh = std::move(mesh);
    drawn.items.push_back(std::move(item));
}

void DebugDraw::DrawCube(Vector3 center, Vector3 size) {
    // Read from the right: scale about the shape's own origin, move to center, then apply the
    // pen's matrix.
    AddShape(DebugDrawList::Shape::Cube, glm::scale(glm::translate(matrix, center), size));
}

void DebugDraw::DrawWireCube(Vector3 center, Vector3 size) {
    AddShape(DebugDrawList::Shape::WireCube, glm::scale(glm::translate(matrix, center), size));
}

void DebugDraw::DrawSphere(Vector3 center, float radius) {
    // A radius of 1.5 scales by 3, which suits a sphere of diameter 1.
    AddShape(DebugDrawList::Shape::Sphere, glm::scale(glm::translate(matrix, center), Vector3(2.0f * radius)));
}

void DebugDraw::DrawWireSphere(Vector3 center, float radius) {
    AddShape(DebugDrawList::Shape::WireSphere,
             glm::scale(glm::translate(matrix, center), Vector3(2.0f * radius)));
}

void DebugDraw::DrawMesh(std::shared_ptr<const Mesh> mesh, Vector3 position) {
    if (mesh) AddShape(DebugDrawList::Shape::Mesh, glm::translate(matrix, position), std::move(mesh));
}

void DebugDraw::DrawWireMesh(std::shared_ptr<const Mesh> mesh, Vector3 position) {
    if (mesh) AddShape(DebugDrawList::Shape::WireMesh, glm::translate(matrix, position), std::move(mesh));
}

void DebugDrawers::Add(IDebugDrawer& drawer) {
    DrawerList* list = Drawers(true);
    if (!list) return;
    // Clears out dead entries on the way; a drawer that is already listed is not added twice.
    std::erase_if(list->drawers, [](const Ref<IDebugDrawer>& entry) { return !entry; });
    for (const auto& entry : list->drawers)
        if (entry.Get() == &drawer) return;
    list->drawers.emplace_back(&drawer);
}

void DebugDrawers::Remove(IDebugDrawer& drawer) {
    if (DrawerList* list = Drawers(false))
        std::erase_if(list->drawers,
                      [&drawer](const Ref<IDebugDrawer>& entry) { return entry.Get() == &drawer || !entry; });
}

DebugDrawList DebugDrawers::Collect() {
    DebugDrawList all;
    DrawerList* list = Drawers(false);
    if (!list) return all;
    const std::vector<Ref<IDebugDrawer>> drawers = list->drawers;  // a drawer may leave while drawing
    for (const Ref<IDebugDrawer>& entry : drawers) {
        // The copy holds Refs, so a drawer destroyed during the pass is skipped. One added during
        // it waits for the next Collect.
        IDebugDrawer* drawer = entry.Get();
        if (!drawer) continue;
        // A new pen for each drawer keeps one's color and matrix from reaching the next.
        DebugDraw pen;
        drawer->OnDrawGizmos(pen);
        for (DebugDrawList::Item& item : pen.list().items) all.items.push_back(std::move(item));
    }
    return all;
}

void DebugDrawers::Select(GameObject* object) {
    if (DrawerList* list = Drawers(true)) list->selected = object;
}

GameObject* DebugDrawers::Selected() {
    DrawerList* list = Drawers(false);
    return list ? list->selected.Get() : nullptr;
}

bool DebugDrawers::IsSelected(const GameObject& object) {
    // With nothing selected this is false, as a reference has no null address.
    return Selected() == &object;
}

#endif
