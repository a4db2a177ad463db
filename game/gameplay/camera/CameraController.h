#pragma once
#include <functional>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/math/Math.h"
#include "platform/tween/Sequence.h"

class Camera;
class Rigidbody;
class Transform;

// The game's one camera rig. Every physics step it glides towards its target at a fixed offset and eases
// back to the rotation it was made with; buildings and tutorials take it over to show a point of
// interest (MoveToPoint) and hand it back with SetCanFollow(true, ...). Its rotation is the frame the
// player's input is read in.
class CameraController : public Behaviour {
public:
    // The live rig; set in Awake, cleared when that rig is destroyed. A second rig destroys its object.
    static Ref<CameraController> Instance;

    Ref<Transform> followTarget;  // what the rig follows (the player); none: the rig stays put
    float followSpeed = 5.0f;     // smoothing rate per second for position and rotation
    Vector3 offset{0.0f};         // rig position relative to the target

    // Stops following and flies the rig to the point's position and rotation over moveDuration seconds
    // (in-out sine), replacing a fly-to under way (whose callback then never runs). The callback runs on
    // arrival; following stays off until someone switches it on.
    void MoveToPoint(Transform& pointToMove, float moveDuration,
                     std::function<void()> movementCompletedCallback = {});
    // Switching on stops a fly-to where it is, at once. The flag is set at once with delay <= 0, else
    // after delay seconds of real time (the game's time scale does not hold it back).
    void SetCanFollow(bool value, float delay = 0.0f);

    bool CanFollow() const { return canFollow; }
    bool IsMovingToPoint() const { return moveToPositionSequence.IsActive(); }
    // The camera among the rig's children (looked up when the rig is made); nullptr without one.
    Camera* MainCamera() const { return camera.Get(); }

protected:
    void Awake() override;
    void FixedUpdate() override;
    void OnDestroy() override;

private:
    void FindTargetBody();

    Ref<Rigidbody> followRB;       // the target's body, when it has one
    Ref<Transform> followRBOwner;  // the target followRB was looked up for
    Ref<Camera> camera;
    bool canFollow = true;
    Sequence moveToPositionSequence;             // the running fly-to
    Quaternion followRotation = Math::identity;  // the resting rotation, the rig's rotation when made
};
