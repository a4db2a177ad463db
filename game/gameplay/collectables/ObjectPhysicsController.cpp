/*
 * Looks the rigid body up once in Awake; the accessor gives null before that or when the object
 * has none.
 */
#include "game/gameplay/collectables/ObjectPhysicsController.h"

#include "platform/engine/GameObject.h"
#include "platform/physics/Rigidbody.h"

void ObjectPhysicsController::Awake() {
    body = gameObject().GetComponent<Rigidbody>();
}
