/*
 * Draws developer shapes through DebugDraw for two components that are registered with
 * DebugDrawers while enabled. GizmoDrawer sets colour and matrix first and then picks the shape by
 * gizmoType. BoundingBoxDrawer prepares local corners in Awake and carries them through the
 * object's transform at each draw.
 */
#include "game/services/debug/GizmoDrawer.h"
#ifdef DIGSITE_DEVELOPER_BUILD

#include "platform/engine/GameObject.h"
#include "platform/physics/BoxCollider.h"

void GizmoDrawer::OnDrawGizmos(DebugDraw& draw) {
    if (drawOnlySelected && !DebugDrawers::IsSelected(gameObject())) return;
    draw.color = gizmoColor;
    // Set before the shape is drawn, so that positionOffset and the sizes below count in the
    // object's space.
    draw.matrix = transform().localToWorldMatrix();
    switch (gizmoType) {
        case GizmoType::Cube:
            draw.DrawCube(positionOffset, gizmoSize);
            break;
        case GizmoType::WireCube:
            draw.DrawWireCube(positionOffset, gizmoSize);
            break;
        case GizmoType::Sphere:
            draw.DrawSphere(positionOffset, gizmoRadius);
            break;
        case GizmoType::WireSphere:
            draw.DrawWireSphere(positionOffset, gizmoRadius);
            break;
        case GizmoType::Mesh:
            draw.DrawMesh(mesh, positionOffset);
            break;
        case GizmoType::WireMesh:
            draw.DrawWireMesh(mesh, positionOffset);
            break;
        case GizmoType::Line: {
            // Right in the object's own space is its right direction once the matrix is applied.
            const Vector3 right(lineDistance, 0.0f, 0.0f);
            draw.DrawLine(positionOffset + right, positionOffset - right);
            break;
        }
    }
}

void BoundingBoxDrawer::Awake() {
    const BoxCollider* box = gameObject().GetComponent<BoxCollider>();
    // Half extents: a box of size 2 has its corners at -1 and +1. The size is read only here, so
    // resizing the collider later does not move the corners.
    const Vector3 h = (box ? box->size() : size) * 0.5f;
    corners = {Vector3(-h.x, h.y, h.z),  Vector3(h.x, h.y, h.z),   Vector3(-h.x, h.y, -h.z),
               Vector3(h.x, h.y, -h.z),  Vector3(-h.x, -h.y, h.z), Vector3(h.x, -h.y, h.z),
               Vector3(h.x, -h.y, -h.z), Vector3(-h.x, -h.y, -h.z)};
}

void BoundingBoxDrawer::OnDrawGizmos(DebugDraw& draw) {
    if (!DebugDrawers::IsSelected(gameObject())) return;
    const Vector3 top = transform().position() + Vector3(0.0f, 10.0f, 0.0f);
    for (const Vector3& corner : corners) draw.DrawLine(top, transform().TransformPoint(corner));
}

#endif
