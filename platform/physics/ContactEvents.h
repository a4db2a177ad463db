#pragma once
// Turns the pairs of colliders that touch after each physics step into the enter / stay / exit
// callbacks of their components. Knows nothing of Bullet: PhysicsWorld hands it the pairs.
#include <cstdint>
#include <vector>

#include "platform/engine/Ref.h"
#include "platform/physics/Collision.h"

class Collider;

// One pair of colliders touching after a step; a is the one created first.
struct ContactPair {
    Collider* a = nullptr;
    Collider* b = nullptr;
    std::uint64_t registrationA = 0;  // the colliders' registrations when the pair was seen
    std::uint64_t registrationB = 0;
    bool trigger = false;
    bool awake = false;  // either side moves; resting pairs report no stay
    Vector3 impulseOnA{0.0f};
    std::size_t firstPoint = 0;  // into the step's points; their normals point from b towards a
    std::size_t pointCount = 0;
};

class ContactEvents {
public:
    // Compares this step's pairs (sorted by the creation order of a, then b) with the last step's:
    // new pairs enter, kept pairs stay (while awake), missing pairs exit.
    void Update(const std::vector<ContactPair>& pairs, const std::vector<ContactPoint>& points);
    // Calls OnTrigger* / OnCollision* on the components of both colliders' objects, and of the objects
    // holding their bodies. A side whose collider was turned off, switched or marked for destruction in
    // the meantime gets nothing more. Callbacks may change colliders and objects freely.
    void Deliver();
    // Drops the collider's pairs without callbacks.
    void Forget(const Collider& collider);

private:
    enum class Phase { Enter, Stay, Exit };
    struct Event {
        Phase phase = Phase::Enter;
        bool trigger = false;
        Ref<Collider> a, b;
        std::uint64_t registrationA = 0, registrationB = 0;
        Vector3 impulseOnA{0.0f};
        std::size_t firstPoint = 0, pointCount = 0;
    };

    void Add(Phase phase, const ContactPair& pair, const std::vector<ContactPoint>* points);
    static bool Valid(const Ref<Collider>& collider, std::uint64_t registration);

    std::vector<ContactPair> touching;  // the last step's pairs, sorted
    std::vector<Event> events;
    std::vector<ContactPoint> eventPoints;
    Collision lent;  // refilled for each receiver
};
