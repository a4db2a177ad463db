/*
 * Measures how much of a buried object's box the ground still hides. Awake fixes the eight corners
 * in local space; each physics step then turns them into world points, casts a ray to each and
 * counts the hits until few enough remain.
 */
#include "game/gameplay/collectables/UndergroundObject2.h"

#include "platform/engine/GameObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Physics.h"

void UndergroundObject2::Awake() {
    Vector3 center(0.0f);
    Vector3 extent = size;
    // A box collider on the object takes precedence over the authored size and also supplies the
    // centre offset.
    if (const BoxCollider* box = gameObject().GetComponent<BoxCollider>()) {
        center = box->center();
        extent = box->size();
    }
    const Vector3 h = extent * 0.5f;
    _cornerLocalPositions = {
        center + Vector3(-h.x, h.y, h.z),  center + Vector3(h.x, h.y, h.z),
        center + Vector3(-h.x, h.y, -h.z), center + Vector3(h.x, h.y, -h.z),
        center + Vector3(-h.x, -h.y, h.z), center + Vector3(h.x, -h.y, h.z),
        center + Vector3(h.x, -h.y, -h.z), center + Vector3(-h.x, -h.y, -h.z),
    };
}

int UndergroundObject2::CountCoveredCorners() const {
    // Without a ground the object counts as fully covered, so a caller never reads it as dug free.
    if (!ground) return static_cast<int>(_cornerLocalPositions.size());
    const Transform& own = transform();
    const Vector3 position = own.position();
    // The origin stays straight above the object, so it follows an object that moves or falls.
    const Vector3 origin(position.x, ground->position().y + originHeightAboveGround, position.z);
    int hits = 0;
    for (const Vector3& corner : _cornerLocalPositions) {
        const Vector3 toCorner = own.TransformPoint(corner) - origin;
        const float distance = glm::length(toCorner);
        if (distance <= 0.0f) continue;
        // The ray ends at the corner, so ground below the corner is not counted.
        if (Physics::Raycast(origin, toCorner, distance, groundLayer, QueryTriggerInteraction::Ignore))
            ++hits;
    }
    return hits;
}

void UndergroundObject2::FixedUpdate() {
    if (_isRevealed || !ground) return;
    // Three hits keep the object buried; two reveal it.
    if (CountCoveredCorners() > maxHitsForReveal) return;
    _isRevealed = true;
    Revealed.Invoke();
}
