/*
 * Pins down the conventions and edge cases of the Math helpers: left-handed rotations applied z,
 * then x, then y, angles in degrees, and defined answers for zero vectors and equal ends. Most
 * tests walk a table of cases and add a trace, so a failure names its row. Rotations are compared
 * by the angle between them rather than by components, since q and -q turn a vector alike.
 * VectorNear and SameRotation do these comparisons and print the actual value on failure.
 */
#include "platform/math/Math.h"

#include <cmath>
#include <vector>

#include <gtest/gtest.h>

namespace {
// Absolute, in the units of the vectors compared; tests that work in degrees or after many steps
// pass a wider one.
constexpr float kTol = 1e-4f;

::testing::AssertionResult VectorNear(Vector3 actual, Vector3 expected, float tol = kTol) {
    // Measures the length of the difference, not each component. A NaN makes the comparison false
    // and so ends in the failure branch.
    if (Math::Distance(actual, expected) <= tol) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "(" << actual.x << ", " << actual.y << ", " << actual.z << ") is not near (" << expected.x
           << ", " << expected.y << ", " << expected.z << ")";
}

// Two quaternions are the same rotation when the angle between them is nothing (q and -q included).
::testing::AssertionResult SameRotation(Quaternion actual, Quaternion expected, float tolDegrees = 1e-3f) {
    // In degrees. Comparing components instead would reject -q, which is the same rotation as q.
    const float angle = Math::Angle(actual, expected);
    if (angle <= tolDegrees) return ::testing::AssertionSuccess();
    // Euler angles serve only the message; they are easier to read than four quaternion
    // components.
    const Vector3 e = Math::EulerAngles(actual);
    return ::testing::AssertionFailure() << "rotation with Euler (" << e.x << ", " << e.y << ", " << e.z
                                         << ") is " << angle << " degrees off";
}
}  // namespace

TEST(MathConventions, DefaultConstructedValuesAreZeroAndIdentity) {
    Quaternion q;
    Vector3 v;
    EXPECT_EQ(q.w, 1.0f);
    EXPECT_EQ(q.x, 0.0f);
    EXPECT_EQ(v, Math::zero);
}

TEST(MathConventions, EulerRotatesKnownVectorsLeftHandedZThenXThenY) {
    struct Case {
        Vector3 euler, input, expected;
    };
    const std::vector<Case> cases = {
        {{0, 90, 0}, Math::forward, Math::right},   // left-handed: forward turns to the right
        {{0, -90, 0}, Math::forward, Math::left},   //
        {{0, 180, 0}, Math::forward, Math::back},   //
        {{90, 0, 0}, Math::forward, Math::down},    // positive pitch looks down
        {{-90, 0, 0}, Math::forward, Math::up},     //
        {{0, 0, 90}, Math::right, Math::up},        //
        {{0, 90, 90}, Math::up, Math::forward},     // z first (up -> left), then y (left -> forward)
        {{90, 0, 90}, Math::right, Math::forward},  // z first (right -> up), then x (up -> forward)
        {{90, 90, 0}, Math::forward, Math::down},   // x first (forward -> down); y leaves down alone
        {{0, 45, 0}, Math::forward, Vector3(std::sqrt(0.5f), 0, std::sqrt(0.5f))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << "Euler(" << c.euler.x << ", " << c.euler.y << ", " << c.euler.z << ")");
        EXPECT_TRUE(VectorNear(Math::Rotate(Math::Euler(c.euler), c.input), c.expected));
        // A second route to the same rotation. The rightmost factor acts first, so this product
        // turns about z, then x, then y; swapping factors would still pass the single-axis rows
        // but not the general order.
        const Quaternion composed = Math::AngleAxis(c.euler.y, Math::up) *
                                    Math::AngleAxis(c.euler.x, Math::right) *
                                    Math::AngleAxis(c.euler.z, Math::forward);
        EXPECT_TRUE(SameRotation(Math::Euler(c.euler), composed));
    }
}

TEST(MathEuler, EulerAnglesGivesBackTheAnglesInZeroTo360) {
    struct Case {
        Vector3 input, expected;
    };
    const std::vector<Case> cases = {
        {{0, 0, 0}, {0, 0, 0}},
        {{10, 20, 30}, {10, 20, 30}},
        {{-10, -20, -30}, {350, 340, 330}},
        {{0, 359.5f, 0}, {0, 359.5f, 0}},
        {{45, 400, 0}, {45, 40, 0}},
        {{89, 120, 15}, {89, 120, 15}},
        {{271, 200, 300}, {271, 200, 300}},
        {{0, 0, 180}, {0, 0, 180}},
        {{90, 30, 0}, {90, 30, 0}},     // straight down: z is folded into y
        {{90, 30, 10}, {90, 20, 0}},    //
        {{270, 30, 10}, {270, 40, 0}},  // straight up
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << "Euler(" << c.input.x << ", " << c.input.y << ", " << c.input.z << ")");
        // Compares the numbers themselves, not just the rotation, so the chosen range and the pole
        // rule are both fixed. Looking straight down, only y - z matters: 30 and 10 come back as
        // 20 and 0. Straight up it is y + z, hence 40 and 0.
        const Vector3 angles = Math::EulerAngles(Math::Euler(c.input));
        // The tolerance is in degrees here and wider than the default, as the angles pass through
        // a quaternion and back in float.
        EXPECT_TRUE(VectorNear(angles, c.expected, 2e-3f));
    }
}

TEST(MathEuler, RoundTripKeepsTheRotationEverywhere) {
    // A grid over every angle, gimbal poles and the 0/360 seam included.
    for (float x = -180; x <= 360; x += 15) {
        // The steps are whole numbers, exact in float, so both ends of each range are visited: 37
        // x 16 x 9 gives 5328 rotations.
        for (float y = -90; y <= 360; y += 30) {
            for (float z = 0; z <= 360; z += 45) {
                const Quaternion q = Math::Euler(x, y, z);
                const Vector3 angles = Math::EulerAngles(q);
                // Compares rotations because several triples name the same one: (180, 0, 0) comes
                // out equal to (0, 180, 180). ASSERT stops at the first bad grid point instead of
                // printing thousands.
                ASSERT_TRUE(SameRotation(Math::Euler(angles), q)) << "at " << x << ", " << y << ", " << z;
                for (int i = 0; i < 3; ++i) {
                    ASSERT_GE(angles[i], 0.0f);
                    // The upper end is excluded, so a full turn has to come back as 0 and a tiny
                    // negative angle must not round up to 360.
                    ASSERT_LT(angles[i], 360.0f);
                }
            }
        }
    }
}

TEST(MathRotation, LookRotationPointsForwardWithUpAsNearAsPossible) {
    struct Case {
        Vector3 forward, up, expectedEuler;
    };
    const std::vector<Case> cases = {
        {Math::forward, Math::up, {0, 0, 0}},
        {Math::right, Math::up, {0, 90, 0}},
        {Math::left, Math::up, {0, 270, 0}},
        {Math::back, Math::up, {0, 180, 0}},
        {{1, 0, 1}, Math::up, {0, 45, 0}},
        {{0, -1, 1}, Math::up, {45, 0, 0}},
        {{0, 5, 0}, Math::up, {270, 0, 0}},  // up parallel to forward: shortest turn from forward
        {Math::down, Math::up, {90, 0, 0}},  //
        {Math::forward, Math::right, {0, 0, 270}},
        {Math::forward, {0, 2, 0}, {0, 0, 0}},   // up need not be unit length
        {Math::forward, {0, 1, -3}, {0, 0, 0}},  // nor square to forward
        {Math::right, Math::zero, {0, 90, 0}},   // no up at all
        {Math::zero, Math::up, {0, 0, 0}},       // no direction: identity
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << "forward (" << c.forward.x << ", " << c.forward.y << ", " << c.forward.z << ") up ("
                     << c.up.x << ", " << c.up.y << ", " << c.up.z << ")");
        // The forward vectors are passed as they stand, some of them not of unit length, such as
        // (0, 5, 0) and (1, 0, 1).
        const Quaternion q = Math::LookRotation(c.forward, c.up);
        EXPECT_TRUE(SameRotation(q, Math::Euler(c.expectedEuler)));
        // A rotation that is not of unit length would scale what it rotates, and the angle check
        // alone might not show it.
        EXPECT_NEAR(glm::length(q), 1.0f, 1e-5f);
        // A zero forward has no direction to compare with; its identity result is already covered
        // by the Euler check above.
        if (Math::SqrMagnitude(c.forward) > 0) {
            EXPECT_TRUE(VectorNear(Math::Rotate(q, Math::forward), Math::Normalize(c.forward)));
        }
    }
}

TEST(MathRotation, FromToRotationTurnsOneDirectionOntoTheOther) {
    struct Case {
        Vector3 from, to;
    };
    const std::vector<Case> cases = {
        {Math::forward, Math::right}, {Math::up, {1, 1, 1}},
        {{3, 0, 0}, {0, 0, -2}},      {Math::forward, Math::back},
        {Math::up, Math::down},       {{1, 2, 3}, {-1, -2, -3}},
        {Math::right, Math::right},   {{0.3f, -0.2f, 0.9f}, {-0.5f, 0.1f, 0.2f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "from (" << c.from.x << ", " << c.from.y << ", " << c.from.z
                                          << ") to (" << c.to.x << ", " << c.to.y << ", " << c.to.z << ")");
        const Quaternion q = Math::FromToRotation(c.from, c.to);
        // Inputs are normalised first because a rotation keeps length: (3, 0, 0) cannot land on
        // (0, 0, -2), only on its direction.
        EXPECT_TRUE(VectorNear(Math::Rotate(q, Math::Normalize(c.from)), Math::Normalize(c.to)));
        // Landing on the target is not enough, since a twist about the target direction would pass
        // too. Equal angles mean the turn is the shortest one, for example 90 degrees from forward
        // to right.
        EXPECT_NEAR(Math::Angle(q, Math::identity), Math::Angle(c.from, c.to), 1e-3f);
    }
    // Forward to back turns about y rather than rolling over.
    EXPECT_TRUE(SameRotation(Math::FromToRotation(Math::forward, Math::back), Math::Euler(0, 180, 0)));
    // A zero vector gives no direction to turn from, so nothing turns.
    EXPECT_TRUE(SameRotation(Math::FromToRotation(Math::zero, Math::up), Math::identity));
}

TEST(MathRotation, SlerpAndLerpTakeTheShortArcAndClampT) {
    struct Case {
        Quaternion a, b;
        float t;
        Quaternion expected;
    };
    // Its negation is used below as well: the dot product with identity is then negative, and a
    // blend that did not flip the sign would take the long way round.
    const Quaternion yaw90 = Math::Euler(0, 90, 0);
    const std::vector<Case> cases = {
        {Math::identity, yaw90, 0.5f, Math::Euler(0, 45, 0)},
        {Math::identity, yaw90, 0.25f, Math::Euler(0, 22.5f, 0)},
        {Math::Euler(0, 10, 0), Math::Euler(0, 350, 0), 0.5f, Math::identity},  // across the seam
        {Math::identity, -yaw90, 0.5f, Math::Euler(0, 45, 0)},                  // -q is the same rotation
        {Math::Euler(0, 0, 0), Math::Euler(90, 0, 0), 0.5f, Math::Euler(45, 0, 0)},
        {Math::identity, yaw90, 2.0f, yaw90},            // t clamped
        {Math::identity, yaw90, -1.0f, Math::identity},  //
        {Math::Euler(0, 30, 0), Math::Euler(0, 30.001f, 0), 0.5f,
         Math::Euler(0, 30.0005f, 0)},  // nearly equal
    };
    for (size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(::testing::Message() << "case " << i);
        const Case& c = cases[i];
        const Quaternion s = Math::Slerp(c.a, c.b, c.t);
        // For yaws of 10 and 350 the halfway point is 0, not 180, because the short arc crosses
        // the seam.
        EXPECT_TRUE(SameRotation(s, c.expected));
        EXPECT_NEAR(glm::length(s), 1.0f, 1e-5f);
        // Lerp has the same ends and midpoint (its speed differs between them).
        if (c.t <= 0 || c.t >= 1 || c.t == 0.5f) {
            // The quarter-way row is left out: a straight blend brought back to unit length
            // reaches about 21.6 degrees there, where Slerp gives 22.5.
            EXPECT_TRUE(SameRotation(Math::Lerp(c.a, c.b, c.t), c.expected));
        }
    }
    // Constant angular speed: a quarter of the way is a quarter of the angle.
    EXPECT_NEAR(Math::Angle(Math::identity, Math::Slerp(Math::identity, Math::Euler(0, 0, 170), 0.25f)),
                42.5f, 1e-3f);
    // The unclamped form carries on past the end at the same rate: 1.5 x 90 is 135 degrees.
    EXPECT_TRUE(SameRotation(Math::SlerpUnclamped(Math::identity, yaw90, 1.5f), Math::Euler(0, 135, 0)));
}

TEST(MathRotation, AngleBetweenRotationsAndVectors) {
    struct QuatCase {
        Quaternion a, b;
        float degrees;
    };
    const std::vector<QuatCase> quats = {
        {Math::identity, Math::Euler(0, 90, 0), 90},
        {Math::Euler(0, 10, 0), Math::Euler(0, 350, 0), 20},
        {Math::Euler(30, 40, 50), -Math::Euler(30, 40, 50), 0},
        {Math::identity, Math::Euler(180, 0, 0), 180},
        {Math::identity, Math::Euler(0, 0.01f, 0), 0.01f},  // small angles must not vanish in rounding
        {Math::Euler(0, 0, 200), Math::identity, 160},
    };
    // At 0.01 degrees the cosine of the half angle differs from 1 by about 4e-9, which float
    // rounds away. An arc cosine of the dot product would therefore return 0 and miss the
    // tolerance.
    for (const QuatCase& c : quats) EXPECT_NEAR(Math::Angle(c.a, c.b), c.degrees, 2e-4f);

    struct VecCase {
        Vector3 a, b;
        float degrees;
    };
    const std::vector<VecCase> vecs = {
        {Math::forward, Math::right, 90}, {Math::forward, Math::back, 180},
        {Math::forward, {0, 0, 5}, 0},    {{1, 1, 0}, Math::right, 45},
        {Math::zero, Math::up, 0},        {{1, 0, 0}, {1, 1e-4f, 0}, 1e-4f * Math::Rad2Deg},
    };
    // The last row is an angle of 1e-4 radians, about 0.0057 degrees, which tests the same
    // rounding for vectors. A zero vector has no angle and gives 0.
    for (const VecCase& c : vecs) EXPECT_NEAR(Math::Angle(c.a, c.b), c.degrees, 2e-4f);
}

TEST(MathRotation, RotateTowardsStepsByAtMostTheGivenAngle) {
    const Quaternion target = Math::Euler(0, 90, 0);
    // The target is 90 degrees away, so a step of 30 must leave 60; checking both parts shows that
    // the step lies on the arc between them.
    const Quaternion step = Math::RotateTowards(Math::identity, target, 30);
    EXPECT_NEAR(Math::Angle(Math::identity, step), 30, 1e-3f);
    EXPECT_NEAR(Math::Angle(step, target), 60, 1e-3f);
    // A step longer than the 90 degrees left ends on the target exactly, hence EXPECT_EQ rather
    // than a tolerance.
    EXPECT_EQ(Math::RotateTowards(Math::identity, target, 100), target);
    // With no angle left there is no direction to turn in, so even a negative step returns the
    // target.
    EXPECT_EQ(Math::RotateTowards(target, target, -5), target);
    EXPECT_TRUE(SameRotation(Math::AngleAxis(90, Math::zero), Math::identity));
    EXPECT_TRUE(SameRotation(Math::AngleAxis(90, {0, 3, 0}), target));  // axis is normalised
}

TEST(MathScalars, HelpersOnTheirEdges) {
    struct Case {
        const char* what;
        float actual, expected;
    };
    // The less obvious rows: InverseLerp(4, 2, 3.5) is -0.5 / -2 = 0.25. Repeat(-0.5, 3) adds one
    // length and gives 2.5, where a plain remainder would stay negative. PingPong(4, 3) is one
    // past the turn at 3, so 2. DeltaAngle(10, 350) is 340 the long way, so -20.
    const std::vector<Case> cases = {
        {"Clamp below", Math::Clamp(-1.0f, 0.0f, 2.0f), 0},
        {"Clamp above", Math::Clamp(3.0f, 0.0f, 2.0f), 2},
        {"Clamp01", Math::Clamp01(1.5f), 1},
        {"Lerp clamps t", Math::Lerp(2, 4, 1.5f), 4},
        {"LerpUnclamped", Math::LerpUnclamped(2, 4, 1.5f), 5},
        {"InverseLerp", Math::InverseLerp(2, 4, 3), 0.5f},
        {"InverseLerp reversed", Math::InverseLerp(4, 2, 3.5f), 0.25f},
        {"InverseLerp clamps", Math::InverseLerp(2, 4, 9), 1},
        {"InverseLerp equal ends", Math::InverseLerp(2, 2, 2), 0},
        {"MoveTowards steps", Math::MoveTowards(0, 10, 3), 3},
        {"MoveTowards down", Math::MoveTowards(0, -10, 3), -3},
        {"MoveTowards stops on target", Math::MoveTowards(9, 10, 3), 10},
        {"Repeat", Math::Repeat(7.5f, 3), 1.5f},
        {"Repeat negative", Math::Repeat(-0.5f, 3), 2.5f},
        {"Repeat exact length", Math::Repeat(6, 3), 0},
        {"PingPong rising", Math::PingPong(1, 3), 1},
        {"PingPong falling", Math::PingPong(4, 3), 2},
        {"PingPong period", Math::PingPong(6, 3), 0},
        {"DeltaAngle across seam", Math::DeltaAngle(350, 10), 20},
        {"DeltaAngle backwards", Math::DeltaAngle(10, 350), -20},
        {"DeltaAngle many turns", Math::DeltaAngle(0, 725), 5},
        {"DeltaAngle half turn", Math::DeltaAngle(0, 180), 180},
    };
    for (const Case& c : cases) EXPECT_NEAR(c.actual, c.expected, 1e-5f) << c.what;
    EXPECT_EQ(Math::Clamp(5, 0, 3), 3);
    EXPECT_TRUE(Math::Approximately(1.0f, 1.0f + 1e-7f));
    // The tolerance grows with the values: a gap of 0.5 passes at a million, while 0.001 fails
    // next to 1.
    EXPECT_TRUE(Math::Approximately(1e6f, 1e6f + 0.5f));
    EXPECT_FALSE(Math::Approximately(1.0f, 1.001f));
}

TEST(MathScalars, SmoothDampArrivesWithoutOvershootAndObeysMaxSpeed) {
    float value = 0, velocity = 0;
    float maxSeen = 0;
    // 300 frames of 1/60 s are 5 seconds, ten times the smooth time. The velocity is passed by
    // reference and carries the motion from frame to frame, so the same variable goes into each
    // call.
    for (int frame = 0; frame < 300; ++frame) {
        value = Math::SmoothDamp(value, 10, velocity, 0.5f, 1.0f / 60);
        maxSeen = std::max(maxSeen, value);
    }
    EXPECT_NEAR(value, 10, 1e-3f);
    EXPECT_LE(maxSeen, 10.0f);

    // The velocity left from the first run would give this one a moving start.
    value = 0, velocity = 0;
    for (int frame = 0; frame < 60; ++frame) {
        const float before = value;
        value = Math::SmoothDamp(value, 100, velocity, 0.5f, 1.0f / 60, 2.0f);
        // At 2 units a second a frame may move 2 / 60, about 0.033; the small extra covers float
        // rounding near larger values.
        EXPECT_LE(value - before, 2.0f / 60 + 1e-4f);
    }
    EXPECT_EQ(Math::SmoothDamp(3, 10, velocity, 0.5f, 0), 3);  // a paused frame moves nothing

    Vector3 position = Math::zero, velocity3 = Math::zero;
    for (int frame = 0; frame < 300; ++frame) {
        position = Math::SmoothDamp(position, Vector3(3, 0, 4), velocity3, 0.3f, 1.0f / 60);
        // The target (3, 0, 4) lies 5 from the start, so a length above 5 means the motion went
        // past it.
        ASSERT_LE(Math::Magnitude(position), 5.0f + 1e-4f);
    }
    EXPECT_TRUE(VectorNear(position, {3, 0, 4}, 1e-3f));
}

TEST(MathVectors, HelpersOnTheirEdges) {
    EXPECT_EQ(Math::Normalize(Math::zero), Math::zero);  // no NaN
    EXPECT_TRUE(VectorNear(Math::Normalize(Vector3(0, 3, 4)), {0, 0.6f, 0.8f}));
    EXPECT_EQ(Math::Normalize(Vector2(0, 0)), Vector2(0, 0));
    EXPECT_TRUE(VectorNear(Math::MoveTowards(Math::zero, Vector3(0, 0, 10), 4), {0, 0, 4}));
    EXPECT_EQ(Math::MoveTowards(Math::zero, Vector3(0, 0, 1), 4), Vector3(0, 0, 1));
    // Start and target coincide and the step is 0, so dividing by the distance would give NaN.
    EXPECT_EQ(Math::MoveTowards(Math::one, Math::one, 0), Math::one);
    // The length is 50, so the vector is scaled by a tenth and keeps its direction.
    EXPECT_TRUE(VectorNear(Math::ClampMagnitude(Vector3(0, 30, 40), 5), {0, 3, 4}));
    EXPECT_EQ(Math::ClampMagnitude(Vector3(1, 0, 0), 5), Vector3(1, 0, 0));
    // The normal is not of unit length, so its squared length has to be divided out: 10 / 25 x 5 =
    // 2, which removes exactly the y part.
    EXPECT_TRUE(VectorNear(Math::ProjectOnPlane(Vector3(1, 2, 3), Vector3(0, 5, 0)), {1, 0, 3}));
    // A zero normal describes no plane, and the vector comes back unchanged.
    EXPECT_EQ(Math::ProjectOnPlane(Vector3(1, 2, 3), Math::zero), Vector3(1, 2, 3));
    EXPECT_TRUE(VectorNear(Math::Project(Vector3(1, 2, 3), Vector3(0, 0, 2)), {0, 0, 3}));
    EXPECT_FLOAT_EQ(Math::Distance(Vector3(1, 1, 1), Vector3(1, 4, 5)), 5);
    EXPECT_FLOAT_EQ(Math::Magnitude(Vector2(3, 4)), 5);
    EXPECT_TRUE(VectorNear(Math::Lerp(Math::zero, Math::one, 2), Math::one));
}
