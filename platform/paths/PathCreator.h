#pragma once
#include <vector>

#include "platform/engine/Component.h"
#include "platform/math/Math.h"

// What a distance outside [0, length] means.
enum class EndOfPathInstruction {
    Loop = 0,     // wraps round: length + 1 is the point at 1 (an open path jumps from its end to its start)
    Reverse = 1,  // ping-pong: length + 1 is the point at length - 1
    Stop = 2,     // clamps to the start or the end
};

// An authored route: a polyline, or a smooth curve sampled into one, in the local space of its object,
// so moving, turning or scaling the object moves the path with it. Every query answers in world space
// and measures distance along the path in world units. Points are given by content at build time;
// changing them later is allowed and simply changes the route.
//
// With fewer than two distinct points the path has length 0: every point is the first one (the
// object's position without points) and the direction is the object's forward. A distance that is not
// a finite number counts as 0.
class PathCreator final : public Component {
public:
    // A polyline through points; closed adds the piece from the last point back to the first.
    void SetPolyline(std::vector<Vector3> points, bool closed = false);
    // A curve through every point (centripetal Catmull-Rom, which neither overshoots into loops nor
    // cusps at uneven spacing), sampled into samplesPerSegment straight pieces between two points
    // (at least 1). An open curve leaves its ends heading straight at its neighbours.
    void SetCurve(std::vector<Vector3> points, bool closed = false, int samplesPerSegment = 16);

    const std::vector<Vector3>& controlPoints() const { return authored; }  // as given, local space
    const std::vector<Vector3>& localPoints() const { return local; }  // the polyline followed, local space
    bool isClosed() const { return closed; }
    bool isCurve() const { return curve; }

    float length() const;

    Vector3 GetPointAtDistance(float distance, EndOfPathInstruction end = EndOfPathInstruction::Loop) const;
    // The unit direction of the path at that point, the way the path runs from its first point to its
    // last, whatever the end mode (in Reverse a follower coming back faces the other way: it may turn
    // this round itself). At a corner of the polyline it is the direction of the piece that starts there.
    Vector3 GetDirectionAtDistance(float distance,
                                   EndOfPathInstruction end = EndOfPathInstruction::Loop) const;
    // Looks along GetDirectionAtDistance with the path object's up as up.
    Quaternion GetRotationAtDistance(float distance,
                                     EndOfPathInstruction end = EndOfPathInstruction::Loop) const;

    // The distance along the path of the point on it nearest to worldPoint (the first one on a tie).
    float GetClosestDistanceAlongPath(Vector3 worldPoint) const;
    Vector3 GetClosestPointOnPath(Vector3 worldPoint) const;

private:
    void Rebuild();
    void Refresh() const;  // brings the world polyline up to date with the transform
    float Map(float distance, EndOfPathInstruction end) const;
    std::size_t SegmentAt(float distance) const;  // index of the piece holding a mapped distance

    std::vector<Vector3> authored;
    std::vector<Vector3> local;
    bool closed = false;
    bool curve = false;
    int samples = 16;

    // World polyline and cumulative distances, rebuilt when the object's matrix or the points change.
    mutable std::vector<Vector3> world;
    mutable std::vector<float> cumulative;
    mutable glm::mat4 cachedMatrix{0.0f};
    mutable bool dirty = true;
};
