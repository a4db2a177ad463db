/*
 * Shows how far the object's collider overlaps its neighbours. Start sizes a buffer that each draw
 * refills with a sphere query; the hits are then tested one by one against the object's own
 * collider, and overlaps are drawn and logged.
 */
#include "game/services/debug/ShowPenetration.h"
#ifdef DIGSITE_DEVELOPER_BUILD

#include <algorithm>
#include <cstdio>
#include <span>
#include <string>

#include "platform/engine/GameObject.h"
#include "platform/log/Log.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"

void ShowPenetration::Start() {
    // The size set here caps the neighbours a query can return; a negative maxNeighbours counts as
    // 0.
    neighbours.assign(static_cast<std::size_t>(std::max(0, maxNeighbours)), nullptr);
}

void ShowPenetration::OnDrawGizmos(DebugDraw& draw) {
    const Collider* own = gameObject().GetComponent<Collider>();
    if (!own) return;
    const int count = Physics::OverlapSphereNonAlloc(transform().position(), radius, std::span(neighbours),
                                                     layerMask);
    Log::Info("ShowPenetration '" + gameObject().name + "': " + std::to_string(count) + " neighbours");
    draw.color = Color(1.0f, 0.0f, 0.0f, 1.0f);
    // Only the first count entries belong to this query; later slots may hold pointers from an
    // earlier one.
    for (int i = 0; i < count; ++i) {
        const Collider* other = neighbours[static_cast<std::size_t>(i)];
        // The sphere is centred on this object, so its own collider can be among the results.
        if (!other || other == own) continue;
        Vector3 direction(0.0f);
        float distance = 0.0f;
        const Transform& self = transform();
        const Transform& them = other->transform();
        // Being inside the sphere does not mean touching, so neighbours without an overlap are
        // dropped here.
        if (!Physics::ComputePenetration(*own, self.position(), self.rotation(), *other, them.position(),
                                         them.rotation(), direction, distance))
            continue;
        draw.DrawRay(them.position(), direction * distance);
        char length[32];
        // %g drops trailing zeros: 0.25 prints as 0.25, where std::to_string would give 0.250000.
        std::snprintf(length, sizeof length, "%g", static_cast<double>(distance));
        Log::Info("ShowPenetration '" + gameObject().name + "': separation " + length + " from '" +
                  other->gameObject().name + "'");
    }
}

#endif
