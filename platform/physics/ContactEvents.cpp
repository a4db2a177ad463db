/*
 * Turns successive lists of touching pairs into callbacks in two stages. Update merges the new
 * list with the remembered one and queues events, then Deliver empties the queue and calls the
 * components on both sides. The queue holds Refs and registration numbers instead of bare
 * pointers, because a callback can destroy or re-register a collider that later events still name.
 * The remembered list does hold bare pointers, so Forget has to run before a collider in it goes
 * away.
 */
#include "platform/physics/ContactEvents.h"

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"

namespace {

// This must be the same order the incoming pairs are sorted in, or the merge in Update would
// report false exits and enters.
bool Before(const ContactPair& x, const ContactPair& y) {
    const auto xa = x.a->creationOrder(), ya = y.a->creationOrder();
    return xa != ya ? xa < ya : x.b->creationOrder() < y.b->creationOrder();
}

bool Same(const ContactPair& x, const ContactPair& y) {
    return x.a == y.a && x.b == y.b;
}

Vector3 VelocityOf(const Collider& collider) {
    const Rigidbody* body = collider.attachedRigidbody();
    return body ? body->velocity() : Vector3(0.0f);
}

}  // namespace

// Exit passes null points, so its event keeps a zero impulse and no contacts. Trigger pairs carry
// none either.
void ContactEvents::Add(Phase phase, const ContactPair& pair, const std::vector<ContactPoint>* points) {
    Event event;
    event.phase = phase;
    event.trigger = pair.trigger;
    event.a = Ref<Collider>(pair.a);
    event.b = Ref<Collider>(pair.b);
    event.registrationA = pair.registrationA;
    event.registrationB = pair.registrationB;
    event.firstPoint = eventPoints.size();
    if (points && !pair.trigger) {
        event.impulseOnA = pair.impulseOnA;
        eventPoints.insert(eventPoints.end(), points->begin() + static_cast<std::ptrdiff_t>(pair.firstPoint),
                           points->begin() + static_cast<std::ptrdiff_t>(pair.firstPoint + pair.pointCount));
    }
    // Derived from the growth of eventPoints, so it is 0 when nothing was copied.
    event.pointCount = eventPoints.size() - event.firstPoint;
    events.push_back(std::move(event));
}

void ContactEvents::Update(const std::vector<ContactPair>& pairs, const std::vector<ContactPoint>& points) {
    events.clear();
    eventPoints.clear();
    std::size_t i = 0, j = 0;
    // Merges two sorted lists. With 1-2 and 1-4 remembered and 1-2 and 2-3 new, 1-2 stays, 1-4
    // sorts before 2-3 and so exits, then 2-3 enters.
    while (i < touching.size() || j < pairs.size()) {
        if (i < touching.size() && j < pairs.size() && Same(touching[i], pairs[j])) {
            // A resting pair is stepped over without an event but remains in the remembered list,
            // so it can still exit later.
            if (pairs[j].awake) Add(Phase::Stay, pairs[j], &points);
            ++i;
            ++j;
        } else if (j == pairs.size() || (i < touching.size() && Before(touching[i], pairs[j]))) {
            Add(Phase::Exit, touching[i++], nullptr);
        } else {
            Add(Phase::Enter, pairs[j++], &points);
        }
    }
    touching = pairs;
}

void ContactEvents::Forget(const Collider& collider) {
    std::erase_if(touching,
                  [&](const ContactPair& pair) { return pair.a == &collider || pair.b == &collider; });
}

// A collider turned off and on again has a new registration, so events queued for the earlier one
// no longer match.
bool ContactEvents::Valid(const Ref<Collider>& collider, std::uint64_t registration) {
    const Collider* c = collider.Get();
    return c && c->registration == registration && !c->isMarkedForDestruction();
}

void ContactEvents::Deliver() {
    if (events.empty()) return;
    // Callbacks may start another round of queries or changes; this step's list is set aside first.
    const std::vector<Event> list = std::move(events);
    // Moved together with the events, whose firstPoint values index into this list.
    const std::vector<ContactPoint> points = std::move(eventPoints);
    events.clear();
    eventPoints.clear();
    std::vector<Ref<Component>> receivers;
    for (const Event& event : list) {
        for (int side = 0; side < 2; ++side) {
            // Checked before the Refs are dereferenced, and again for the second side, since the
            // first side's callbacks may have changed either collider.
            if (!Valid(event.a, event.registrationA) || !Valid(event.b, event.registrationB)) break;
            Collider& self = side == 0 ? *event.a : *event.b;
            Collider& other = side == 0 ? *event.b : *event.a;
            receivers.clear();
            GameObject& own = self.gameObject();
            // The receivers are gathered before the first call, so components added by a callback
            // do not hear of this event.
            for (std::size_t k = 0; k < own.componentCount(); ++k)
                receivers.emplace_back(&own.GetComponentAt(k));
            if (Rigidbody* body = self.attachedRigidbody()) {
                GameObject& holder = body->gameObject();
                // When the body sits on the collider's own object, its components are already
                // listed and must not be called twice.
                if (&holder != &own) {
                    for (std::size_t k = 0; k < holder.componentCount(); ++k) {
                        receivers.emplace_back(&holder.GetComponentAt(k));
                    }
                }
            }
            if (!event.trigger) {
                // Stored normals and impulse are from a's point of view. An impulse of (0, 5, 0)
                // on a is given to b's side as (0, -5, 0).
                const float sign = side == 0 ? 1.0f : -1.0f;
                // Filled once per side, so all receivers of that side are handed the same object.
                lent.collider = &other;
                lent.rigidbody = other.attachedRigidbody();
                lent.relativeVelocity = VelocityOf(other) - VelocityOf(self);
                lent.impulse = event.impulseOnA * sign;
                lent.contacts.clear();
                for (std::size_t k = 0; k < event.pointCount; ++k) {
                    ContactPoint contact = points[event.firstPoint + k];
                    contact.normal *= sign;
                    contact.thisCollider = &self;
                    contact.otherCollider = &other;
                    lent.contacts.push_back(contact);
                }
            }
            for (const Ref<Component>& receiver : receivers) {
                Component* component = receiver.Get();
                if (!component || component->isMarkedForDestruction()) continue;
                // Any receiver may have disabled or destroyed a collider, so the rest are skipped
                // as soon as one side is no longer valid.
                if (!Valid(event.a, event.registrationA) || !Valid(event.b, event.registrationB)) break;
                switch (event.phase) {
                    case Phase::Enter:
                        event.trigger ? ComponentHooks::TriggerEnter(*component, other)
                                      : ComponentHooks::CollisionEnter(*component, lent);
                        break;
                    case Phase::Stay:
                        event.trigger ? ComponentHooks::TriggerStay(*component, other)
                                      : ComponentHooks::CollisionStay(*component, lent);
                        break;
                    case Phase::Exit:
                        event.trigger ? ComponentHooks::TriggerExit(*component, other)
                                      : ComponentHooks::CollisionExit(*component, lent);
                        break;
                }
            }
        }
    }
}
