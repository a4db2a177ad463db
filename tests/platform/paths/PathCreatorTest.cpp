/*
 * Checks how PathCreator turns a distance along a path into a point, a direction and a rotation,
 * and how it finds the nearest distance for a point. Paths are set as local points on a
 * GameObject's component, while distances and results are in world units, so the object's
 * transform takes part in the answers. A TestEngine has to exist before the objects are created.
 * Most expected values come from a 20 long path with one corner, small enough to work out by hand.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/paths/PathCreator.h"
#include "support/TestEngine.h"

namespace {

// Compares per component, so a failure names the axis; the line it reports is in here, which is
// why the table tests add a SCOPED_TRACE.
void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

const char* Name(EndOfPathInstruction end) {
    switch (end) {
        case EndOfPathInstruction::Loop:
            return "Loop";
        case EndOfPathInstruction::Reverse:
            return "Reverse";
        case EndOfPathInstruction::Stop:
            return "Stop";
    }
    // Reached only by a value outside the enumerators. With no default label, compilers can warn
    // when an enumerator is added and not handled above.
    return "?";
}

// 10 along +x, then 10 along +z: length 20 with one corner at distance 10.
PathCreator& MakeCornerPath(TestEngine&) {
    // The unnamed engine parameter is not used; it makes a caller have an engine before the object
    // is created.
    PathCreator& path = GameObject::Create("Road").AddComponent<PathCreator>();
    path.SetPolyline({{0, 0, 0}, {10, 0, 0}, {10, 0, 10}});
    return path;
}

}  // namespace

TEST(PathCreator, PointDirectionAndRotationAtDistanceForEachEndMode) {
    TestEngine engine;
    const PathCreator& path = MakeCornerPath(engine);
    ASSERT_FLOAT_EQ(path.length(), 20.0f);

    struct Case {
        float distance;
        EndOfPathInstruction end;
        Vector3 point;
        Vector3 direction;
    };
    using E = EndOfPathInstruction;
    const Vector3 alongX{1, 0, 0};
    const Vector3 alongZ{0, 0, 1};
    // Stop clamps to 0..20. Loop wraps by the length: 45 - 2 * 20 = 5, and -5 + 20 = 15, which is
    // (10, 0, 5). Reverse folds with a period of 40: 25 becomes 40 - 25 = 15, 45 becomes 45 - 40 =
    // 5, and -5 becomes 5. At exactly 20 the modes differ: Loop is back at the start, the other
    // two are at the end.
    const Case cases[] = {
        {5.0f, E::Stop, {5, 0, 0}, alongX},
        {10.0f, E::Stop, {10, 0, 0}, alongZ},  // a corner: the next piece
        {15.0f, E::Stop, {10, 0, 5}, alongZ},
        {20.0f, E::Stop, {10, 0, 10}, alongZ},
        {26.0f, E::Stop, {10, 0, 10}, alongZ},
        {-3.0f, E::Stop, {0, 0, 0}, alongX},
        {5.0f, E::Loop, {5, 0, 0}, alongX},
        {20.0f, E::Loop, {0, 0, 0}, alongX},  // wraps to the start
        {25.0f, E::Loop, {5, 0, 0}, alongX},
        {-5.0f, E::Loop, {10, 0, 5}, alongZ},
        {45.0f, E::Loop, {5, 0, 0}, alongX},
        {20.0f, E::Reverse, {10, 0, 10}, alongZ},
        {25.0f, E::Reverse, {10, 0, 5}, alongZ},  // coming back: the path's own direction
        {35.0f, E::Reverse, {5, 0, 0}, alongX},
        {45.0f, E::Reverse, {5, 0, 0}, alongX},
        {-5.0f, E::Reverse, {5, 0, 0}, alongX},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.distance) + " " + Name(c.end));
        ExpectNear(path.GetPointAtDistance(c.distance, c.end), c.point);
        ExpectNear(path.GetDirectionAtDistance(c.distance, c.end), c.direction);
        const Quaternion rotation = path.GetRotationAtDistance(c.distance, c.end);
        // The rotation's forward axis has to agree with the direction, and on this flat path its
        // up axis stays the world's up.
        ExpectNear(rotation * Math::forward, c.direction);
        ExpectNear(rotation * Math::up, Math::up);
    }
    // Along +x the rotation is a quarter turn about y.
    EXPECT_LT(Math::Angle(path.GetRotationAtDistance(3.0f, E::Stop), Math::Euler(0, 90, 0)), 0.01f);
}

TEST(PathCreator, FollowsItsObjectsTransformInWorldUnits) {
    TestEngine engine;
    PathCreator& path = MakeCornerPath(engine);
    ExpectNear(path.GetPointAtDistance(15.0f, EndOfPathInstruction::Stop), {10, 0, 5});

    Transform& transform = path.transform();
    transform.SetPosition({100, 2, 0});
    transform.SetRotation(Math::Euler(0, 90, 0));  // +x turns into -z, +z into +x
    transform.SetLocalScale({2, 2, 2});
    // Scale 2 doubles the length of 20.
    EXPECT_FLOAT_EQ(path.length(), 40.0f);
    // World distance 10 is local distance 5, the point (5, 0, 0). Scaled it is (10, 0, 0), turned
    // it is (0, 0, -10), and the position adds (100, 2, 0).
    ExpectNear(path.GetPointAtDistance(10.0f, EndOfPathInstruction::Stop), {100, 2, -10});
    // World 30 is local 15, the point (10, 0, 5). Scaling gives (20, 0, 10), the turn gives (10,
    // 0, -20), and adding the position gives (110, 2, -20).
    ExpectNear(path.GetPointAtDistance(30.0f, EndOfPathInstruction::Stop), {110, 2, -20});
    ExpectNear(path.GetDirectionAtDistance(30.0f, EndOfPathInstruction::Stop), {1, 0, 0});

    // A tilted path object carries its up into the rotation.
    transform.SetRotation(Math::Euler(0, 0, 90));
    // The path runs along z here, which is the axis of the tilt, so the direction is unchanged and
    // only the up axis shows the tilt.
    const Quaternion rotation = path.GetRotationAtDistance(30.0f, EndOfPathInstruction::Stop);
    ExpectNear(rotation * Math::up, transform.up());
}

TEST(PathCreator, ClosedPathLoopsRoundItsClosingPiece) {
    TestEngine engine;
    PathCreator& path = GameObject::Create("Ring").AddComponent<PathCreator>();
    // The flag adds a fourth side from (0, 0, 4) back to the start, making 4 * 4 = 16.
    path.SetPolyline({{0, 0, 0}, {4, 0, 0}, {4, 0, 4}, {0, 0, 4}}, true);
    EXPECT_FLOAT_EQ(path.length(), 16.0f);
    // The closing side starts at distance 12, so 14 lies 2 along it. No end mode is passed here,
    // so 17 below also shows that the default wraps, to 17 - 16 = 1.
    ExpectNear(path.GetPointAtDistance(14.0f), {0, 0, 2});
    ExpectNear(path.GetDirectionAtDistance(14.0f), {0, 0, -1});
    ExpectNear(path.GetPointAtDistance(17.0f), {1, 0, 0});
}

TEST(PathCreator, CurvePassesThroughItsPointsWithoutCorners) {
    TestEngine engine;
    PathCreator& path = GameObject::Create("Curve").AddComponent<PathCreator>();
    const std::vector<Vector3> points = {{0, 0, 0}, {10, 0, 0}, {10, 0, 10}, {20, 0, 12}};
    path.SetCurve(points, false, 16);
    EXPECT_TRUE(path.isCurve());
    // Four open points make three pieces of 16 samples, plus one for the final point: 49.
    EXPECT_EQ(path.localPoints().size(), 3u * 16u + 1u);
    for (const Vector3& point : points) ExpectNear(path.GetClosestPointOnPath(point), point, 1e-3f);
    // Through the same points in the same order, nothing is shorter than the straight pieces.
    EXPECT_GT(path.length(), 10.0f + 10.0f + std::sqrt(104.0f));
    // No sharp turns: where the polyline turns by 90 degrees at once, the curve spreads it over samples.
    float worst = 0.0f;
    // Compares directions 0.25 apart and keeps the largest turn. The limit of 30 degrees leaves
    // room for the bend between samples but not for a corner of 90.
    for (float d = 0.25f; d < path.length(); d += 0.25f) {
        const Vector3 before = path.GetDirectionAtDistance(d - 0.25f, EndOfPathInstruction::Stop);
        const Vector3 after = path.GetDirectionAtDistance(d, EndOfPathInstruction::Stop);
        worst = std::max(worst, Math::Angle(before, after));
    }
    EXPECT_LT(worst, 30.0f);
    ExpectNear(path.GetPointAtDistance(0.0f, EndOfPathInstruction::Stop), points.front());
    ExpectNear(path.GetPointAtDistance(path.length(), EndOfPathInstruction::Stop), points.back());
}

TEST(PathCreator, ClosestDistanceAlongPath) {
    TestEngine engine;
    const PathCreator& path = MakeCornerPath(engine);
    struct Case {
        Vector3 point;
        float distance;
    };
    // The points lie off the path: (12, 0, 7) projects onto the second piece at 10 + 7 = 17, while
    // the last two lie beyond the ends and give 0 and the full 20.
    const Case cases[] = {{{5, 3, 0}, 5.0f}, {{12, 0, 7}, 17.0f}, {{-4, 0, -4}, 0.0f}, {{10, 0, 30}, 20.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.distance);
        EXPECT_NEAR(path.GetClosestDistanceAlongPath(c.point), c.distance, 1e-4f);
    }
}

TEST(PathCreator, DegenerateInputGivesSafeAnswers) {
    TestEngine engine;
    GameObject& object = GameObject::Create("Marker");
    object.transform().SetPosition({3, 0, 3});
    PathCreator& path = object.AddComponent<PathCreator>();
    // No points have been set yet. The path then answers with its object's position and the
    // forward axis.
    EXPECT_EQ(path.length(), 0.0f);
    ExpectNear(path.GetPointAtDistance(5.0f), {3, 0, 3});
    ExpectNear(path.GetDirectionAtDistance(5.0f), Math::forward);

    // Two equal points give a path of length 0, where folding a distance by the length could yield
    // a NaN. The expected point is the local (1, 0, 0) plus the object's (3, 0, 3).
    path.SetPolyline({{1, 0, 0}, {1, 0, 0}});
    ExpectNear(path.GetPointAtDistance(5.0f, EndOfPathInstruction::Reverse), {4, 0, 3});

    // Doubled points and distances that are not numbers.
    path.SetPolyline({{0, 0, 0}, {0, 0, 0}, {5, 0, 0}, {5, 0, 0}});
    // Both ends fall on a doubled point, a piece without a direction of its own; the answer has to
    // come from the piece that has length.
    ExpectNear(path.GetDirectionAtDistance(0.0f, EndOfPathInstruction::Stop), {1, 0, 0});
    ExpectNear(path.GetDirectionAtDistance(5.0f, EndOfPathInstruction::Stop), {1, 0, 0});
    // NaN and infinity cannot be clamped or wrapped to a useful distance, so both are expected to
    // give the start of the path.
    ExpectNear(path.GetPointAtDistance(std::nanf(""), EndOfPathInstruction::Stop), {3, 0, 3});
    ExpectNear(path.GetPointAtDistance(INFINITY, EndOfPathInstruction::Loop), {3, 0, 3});
}
