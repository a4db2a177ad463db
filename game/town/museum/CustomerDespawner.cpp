/*
 * Removes a visitor from the scene when its collider enters the trigger, ending its walk first;
 * other colliders are ignored.
 */
#include "game/town/museum/CustomerDespawner.h"

#include "game/town/museum/Customer.h"
#include "platform/engine/GameObject.h"
#include "platform/physics/Collider.h"

void CustomerDespawner::OnTriggerEnter(Collider& other) {
    Customer* customer = other.gameObject().GetComponent<Customer>();
    if (!customer) return;
    customer->StopMoving();
    Destroy(customer->gameObject());
}
