#pragma once
#include "platform/engine/Component.h"
#include "platform/math/Math.h"

struct BodyProxy;

enum class ForceMode {
    Force = 0,           // continuous, uses mass: newtons, applied over the next step
    Impulse = 1,         // instant, uses mass: newton-seconds
    VelocityChange = 2,  // instant, ignores mass: metres per second
    Acceleration = 5,    // continuous, ignores mass: metres per second squared
};

// Bits; freezing an axis stops turning about that world axis.
enum class RigidbodyConstraints : int {
    None = 0,
    FreezeRotationX = 16,
    FreezeRotationY = 32,
    FreezeRotationZ = 64,
    FreezeRotation = 112,
};
constexpr RigidbodyConstraints operator|(RigidbodyConstraints a, RigidbodyConstraints b) {
    return static_cast<RigidbodyConstraints>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr bool HasConstraint(RigidbodyConstraints set, RigidbodyConstraints bit) {
    return (static_cast<int>(set) & static_cast<int>(bit)) == static_cast<int>(bit);
}

// Makes its object a body: the colliders on it and below it (down to another Rigidbody) move as one.
// Dynamic bodies are moved by the simulation, and their transforms are written after each physics step;
// kinematic ones are moved by game code, through MovePosition/MoveRotation (which give them a velocity
// that pushes others and that velocity() reports) or by setting the transform (a teleport, no velocity).
// Setters take effect at once, also between physics steps. On an inactive object the values wait.
class Rigidbody final : public Component {
public:
    Rigidbody() = default;
    ~Rigidbody() override;

    float mass() const { return massValue; }
    void SetMass(float value);  // kilograms, above 0; anything else is logged and ignored
    bool useGravity() const { return gravity; }
    void SetUseGravity(bool value);
    bool isKinematic() const { return kinematic; }
    void SetIsKinematic(bool value);
    float drag() const { return linearDrag; }
    void SetDrag(float value);  // per second: each step velocity *= 1 / (1 + drag * step)
    float angularDrag() const { return rotationDrag; }
    void SetAngularDrag(float value);
    RigidbodyConstraints constraints() const { return constraintSet; }
    void SetConstraints(RigidbodyConstraints value);

    // Metres per second; a kinematic body reports the velocity of its last MovePosition step (else zero).
    Vector3 velocity() const;
    void SetVelocity(Vector3 value);
    Vector3 angularVelocity() const;  // radians per second about each world axis
    void SetAngularVelocity(Vector3 value);

    // The object's world pose. Setting it teleports the body (no velocity comes of it).
    Vector3 position() const;
    void SetPosition(Vector3 value);
    Quaternion rotation() const;
    void SetRotation(Quaternion value);

    // Moves the body to the pose during the next physics step. A kinematic body gets the velocity of the
    // move for that step, so it pushes dynamic bodies and reports that velocity; a dynamic one is placed.
    // The transform reaches the pose after the step. The last call before a step wins.
    void MovePosition(Vector3 position);
    void MoveRotation(Quaternion rotation);

    // Ignored by kinematic bodies and by bodies of inactive objects. Wakes a sleeping body.
    void AddForce(Vector3 force, ForceMode mode = ForceMode::Force);
    void AddTorque(Vector3 torque, ForceMode mode = ForceMode::Force);

    // A resting body falls asleep after a while and costs nearly nothing; touching it, moving it, forces
    // and changes of the mesh under it wake it.
    bool IsSleeping() const;
    void Sleep();
    void WakeUp();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;

    BodyProxy* proxy = nullptr;  // set while registered with the physics world
    float massValue = 1.0f;
    float linearDrag = 0.0f;
    float rotationDrag = 0.05f;
    bool gravity = true;
    bool kinematic = false;
    RigidbodyConstraints constraintSet = RigidbodyConstraints::None;
    // State kept while the body is out of the world (inactive object), handed over when it enters.
    Vector3 storedVelocity{0.0f};
    Vector3 storedAngularVelocity{0.0f};
    // Kinematic moves waiting for the next step.
    Vector3 moveTarget{0.0f};
    Quaternion rotateTarget = Math::identity;
    bool movePending = false;
    bool rotatePending = false;
};
