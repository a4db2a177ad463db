/*
 * Turns the physics callbacks of its object into text lines in the order they arrive, so a test
 * can step the engine and then count or compare them. Collision callbacks all pass through Record,
 * which also keeps the latest contact normal and relative velocity.
 */
#pragma once
// Writes every trigger and collision callback its object receives as a line: "TriggerEnter Other".
#include <string>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/math/Math.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"

class ContactRecorder : public Behaviour {
public:
    std::vector<std::string> lines;
    Vector3 lastNormal{0.0f};  // first contact normal of the last collision callback
    Vector3 lastRelativeVelocity{0.0f};

    int Count(const std::string& line) const {
        int count = 0;
        // Matches the whole line, the other object's name included; use CountStarting to count a
        // callback for any object.
        for (const auto& each : lines) count += each == line ? 1 : 0;
        return count;
    }
    int CountStarting(const std::string& prefix) const {
        int count = 0;
        // rfind with position 0 can match only at the start of the line.
        for (const auto& each : lines) count += each.rfind(prefix, 0) == 0 ? 1 : 0;
        return count;
    }

protected:
    void OnTriggerEnter(Collider& other) override { lines.push_back("TriggerEnter " + other.name()); }
    void OnTriggerStay(Collider& other) override { lines.push_back("TriggerStay " + other.name()); }
    void OnTriggerExit(Collider& other) override { lines.push_back("TriggerExit " + other.name()); }
    void OnCollisionEnter(Collision& collision) override { Record("CollisionEnter", collision); }
    void OnCollisionStay(Collision& collision) override { Record("CollisionStay", collision); }
    void OnCollisionExit(Collision& collision) override { Record("CollisionExit", collision); }

private:
    void Record(const std::string& what, const Collision& collision) {
        lines.push_back(what + " " + collision.collider->name());
        // A collision without contacts keeps the earlier normal, while the velocity below is
        // overwritten every time.
        if (collision.contactCount() > 0) lastNormal = collision.GetContact(0).normal;
        lastRelativeVelocity = collision.relativeVelocity;
    }
};
