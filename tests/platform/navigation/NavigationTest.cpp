/*
 * Drives the navigation code through a small town scene in which a wall with a gate, closed by a
 * door, separates the start from the dig areas. A test normally builds the mesh from the surface,
 * spawns an agent and steps the engine, which moves agents and carries out builds that are due.
 * Opening the gate shortens the path by more than 30 units, which is how several tests tell which
 * mesh is in use. The navigation world is reached through a static Get, so build counts are
 * compared with a count taken earlier in the test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "platform/engine/Object.h"
#include "platform/jobs/JobSystem.h"
#include "platform/navigation/NavMesh.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/navigation/NavMeshSurface.h"
#include "platform/navigation/NavigationWorld.h"
#include "support/NavigationScene.h"
#include "support/TestEngine.h"

namespace {

using NavigationScene::digAreaCenters;
using NavigationScene::townStart;

// Ignores height, so slopes and dug ground do not count towards speed or the gap between agents.
float FlatDistance(Vector3 a, Vector3 b) {
    return glm::length(Vector2(a.x - b.x, a.z - b.z));
}

// Also checks the status, so a partial path cannot pass for a short one. The points are projected
// by the path query, not here.
float PathLength(Vector3 from, Vector3 to, NavMeshPathStatus expected) {
    NavMeshPath path;
    EXPECT_TRUE(NavMesh::CalculatePath(from, to, path));
    EXPECT_EQ(path.status, expected);
    return path.Length();
}

// Members are built in the order declared: the engine has to exist before the scene is built in
// it, and it is destroyed after the scene.
struct NavigationTest : ::testing::Test {
    TestEngine engine;
    NavigationScene::Scene scene = NavigationScene::Build();

    void OpenGate() {
        // Destroy only marks the object; the step lets the removal finish before the test goes on.
        Destroy(*scene.door);
        engine.Step();
    }
    // Steps until the agent has no path (or the time runs out); returns the seconds it took.
    double WalkUntilDone(NavMeshAgent& agent, double maxSeconds) {
        double seconds = 0.0;
        // The time limit keeps an agent that never arrives from hanging the test.
        while (agent.hasPath() && seconds < maxSeconds) {
            engine.Step();
            seconds += TestEngine::frameSeconds;
        }
        return seconds;
    }
};

TEST_F(NavigationTest, AgentWalksFromTownThroughGateIntoDigAreaAndStopsWithinStoppingDistance) {
    OpenGate();
    ASSERT_TRUE(scene.surface->BuildNavMesh());
    // Spawned after the build, since the agent must be on the mesh at once, with no step in
    // between.
    NavMeshAgent& agent = NavigationScene::SpawnAgent(townStart);
    agent.speed = 5.0f;
    agent.stoppingDistance = 1.0f;
    ASSERT_TRUE(agent.isOnNavMesh());
    ASSERT_TRUE(agent.SetDestination(digAreaCenters[0]));
    EXPECT_TRUE(agent.hasPath());
    EXPECT_FALSE(agent.pathPending());
    EXPECT_EQ(agent.pathStatus(), NavMeshPathStatus::PathComplete);
    const Vector3 destination = agent.destination();
    EXPECT_LT(destination.y, -1.0f);  // projected down into the dug bowl
    EXPECT_GT(agent.remainingDistance(), 60.0f);

    bool crossedAtGate = false;
    float previousZ = agent.nextPosition().z;
    float topSpeed = 0.0f;
    double seconds = 0.0;
    while (agent.hasPath() && seconds < 60.0) {
        engine.Step();
        seconds += TestEngine::frameSeconds;
        const Vector3 at = agent.transform().position();
        // Looks at the one frame in which the agent passes z = 30, the line of the wall. Going
        // round the wall would cross it far from x = 0 and leave the flag false.
        if (previousZ < 30.0f && at.z >= 30.0f) crossedAtGate = std::fabs(at.x) < 2.0f;
        previousZ = at.z;
        topSpeed = std::max(topSpeed, FlatDistance(agent.velocity(), Vector3(0.0f)));
    }
    EXPECT_TRUE(crossedAtGate);
    EXPECT_FALSE(agent.hasPath());
    EXPECT_LE(topSpeed, 5.0f + 1e-3f);
    const float left = glm::distance(agent.nextPosition(), destination);
    EXPECT_LE(left, 1.0f + 0.05f);
    // Together with the line above this puts the stop at the stopping distance of 1: the agent
    // neither halts early nor walks on to the point itself.
    EXPECT_GE(left, 0.9f);
    EXPECT_EQ(agent.velocity(), Vector3(0.0f));
    EXPECT_EQ(agent.remainingDistance(), 0.0f);
    EXPECT_EQ(agent.transform().position(), agent.nextPosition());
}

TEST_F(NavigationTest, UnreachableDestinationGivesPartialPathToClosestPoint) {
    ASSERT_TRUE(scene.surface->BuildNavMesh());
    NavMeshPath path;
    ASSERT_TRUE(NavMesh::CalculatePath(townStart, NavigationScene::roofTop, path));
    EXPECT_EQ(path.status, NavMeshPathStatus::PathPartial);
    const Vector3 end = path.corners.back();
    EXPECT_NEAR(end.y, 0.0f, 0.3f);  // on the street beside the building, not on its roof
    // How far the end lies outside the building on each axis, whose half sizes are 5 and 4. An end
    // 5.5 from the centre in x gives 0.5, and a negative value means within the walls on that
    // axis. The larger of x and z is the gap.
    const Vector3 outside = glm::abs(end - NavigationScene::roofTop) - Vector3(5.0f, 0.0f, 4.0f);
    EXPECT_LT(std::max(outside.x, outside.z), 1.0f);  // right beside the building's walls

    NavMeshAgent& agent = NavigationScene::SpawnAgent(townStart);
    ASSERT_TRUE(agent.SetDestination(NavigationScene::roofTop));
    EXPECT_EQ(agent.pathStatus(), NavMeshPathStatus::PathPartial);
    // Same start and same target, so the agent must have planned the path the query returned.
    EXPECT_NEAR(agent.remainingDistance(), path.Length(), 0.05f);
    WalkUntilDone(agent, 30.0);
    EXPECT_LT(glm::distance(agent.nextPosition(), end), 0.05f);
}

TEST_F(NavigationTest, RemovingTheDoorAndRebuildingShortensThePathAndAgentsReplan) {
    ASSERT_TRUE(scene.surface->BuildNavMesh());
    const float aroundTheWall = PathLength(townStart, digAreaCenters[0], NavMeshPathStatus::PathComplete);
    NavMeshAgent& agent = NavigationScene::SpawnAgent(townStart);
    ASSERT_TRUE(agent.SetDestination(digAreaCenters[0]));
    // Gets the agent under way, so that the rebuild meets a path already in use.
    engine.Step(30);
    const float before = agent.remainingDistance();

    // Marked for destruction counts as gone for the build, in the same frame.
    Destroy(*scene.door);
    ASSERT_TRUE(scene.surface->BuildNavMesh());
    const float throughTheGate = PathLength(townStart, digAreaCenters[0], NavMeshPathStatus::PathComplete);
    EXPECT_LT(throughTheGate, aroundTheWall - 30.0f);
    EXPECT_TRUE(agent.isOnNavMesh());
    // No new SetDestination was made: the agent keeps its destination and plans again on the new
    // mesh by itself.
    EXPECT_TRUE(agent.hasPath());
    EXPECT_LT(agent.remainingDistance(), before - 30.0f);
}

// A build on the job threads takes the scene of its call and changes the mesh at the end of its due frame,
// with one thread as with all of them; the agents keep the old mesh until then.
TEST_F(NavigationTest, ALaterBuildChangesTheMeshAtItsFrameWhateverTheThreadCount) {
    for (const int threads : {1, 0}) {
        SCOPED_TRACE(::testing::Message() << "threads " << threads);
        JobSystem::SetThreadCount(threads);
        // Starts each pass with the gate closed; the pass before left a mesh with the gate open.
        ASSERT_TRUE(scene.surface->BuildNavMesh());
        const float aroundTheWall = PathLength(townStart, digAreaCenters[0], NavMeshPathStatus::PathComplete);
        NavigationWorld& world = NavigationWorld::Get();
        const int builds = world.buildCount();
        // The door is off only while the call is made, so a build that read the scene later would
        // find the gate closed and fail the last length check.
        scene.door->SetActive(false);
        scene.surface->BuildNavMeshLater(5);
        scene.door->SetActive(true);  // after the call: the build does not see it
        // One frame short of the five asked for: even if the job threads have finished, the old
        // mesh must still answer.
        engine.Step(4);
        EXPECT_EQ(world.buildCount(), builds);
        EXPECT_NEAR(PathLength(townStart, digAreaCenters[0], NavMeshPathStatus::PathComplete), aroundTheWall,
                    0.01f);
        engine.Step();
        EXPECT_EQ(world.buildCount(), builds + 1);
        EXPECT_LT(PathLength(townStart, digAreaCenters[0], NavMeshPathStatus::PathComplete), aroundTheWall - 30.0f);
        EXPECT_FALSE(scene.surface->laterBuildPending());
    }
    JobSystem::SetThreadCount(0);
}

TEST_F(NavigationTest, RequestsInOneFrameMakeOneBuildAtItsEnd) {
    NavigationWorld& world = NavigationWorld::Get();
    const int builds = world.buildCount();
    Destroy(*scene.door);
    // A request only notes that a build is wanted; the checks below show that nothing is built
    // before the frame ends.
    for (int i = 0; i < 3; ++i) scene.surface->RequestBuild();
    EXPECT_EQ(world.buildCount(), builds);
    EXPECT_FALSE(world.hasMesh());
    engine.Step();
    EXPECT_EQ(world.buildCount(), builds + 1);
    ASSERT_TRUE(world.hasMesh());
    // Called for the checks inside it; the length is not needed.
    PathLength(townStart, digAreaCenters[0], NavMeshPathStatus::PathComplete);
    engine.Step(3);
    EXPECT_EQ(world.buildCount(), builds + 1);

    // A request from a surface destroyed in the same frame is dropped.
    scene.surface->RequestBuild();
    // The surface takes its mesh with it, so the count stays the same and no mesh is left.
    Destroy(scene.surface->gameObject());
    engine.Step();
    EXPECT_EQ(world.buildCount(), builds + 1);
    EXPECT_FALSE(world.hasMesh());
}

TEST_F(NavigationTest, BuildTakesDugVerticesAndLeavesTriggersOut) {
    ASSERT_TRUE(scene.surface->BuildNavMesh());
    NavMeshHit hit;
    // The street under the trigger zone stays walkable.
    ASSERT_TRUE(NavMesh::SamplePosition(Vector3(0.0f, 0.3f, 5.0f), hit, 0.5f));
    EXPECT_NEAR(hit.position.y, 0.0f, 0.2f);

    const Vector3 bowl = digAreaCenters[1];
    ASSERT_TRUE(NavMesh::SamplePosition(bowl, hit, 3.0f));
    EXPECT_NEAR(hit.position.y, -1.5f, 0.25f);
    // Digs the same bowl again by editing the shared mesh in place: 1.5 deeper takes the floor
    // from -1.5 to -3.
    NavigationScene::DigBowl(*scene.digAreas[1]->sharedMesh(), 5.0f, 1.5f);
    ASSERT_TRUE(scene.surface->BuildNavMesh());
    // Samples from the new depth, since the old floor was only 1.5 above and would otherwise also
    // be within reach; the height check tells them apart.
    ASSERT_TRUE(NavMesh::SamplePosition(bowl + Vector3(0.0f, -3.0f, 0.0f), hit, 3.0f));
    EXPECT_NEAR(hit.position.y, -3.0f, 0.25f);
}

TEST_F(NavigationTest, StoppedAgentFreezesAndKeepsItsPath) {
    OpenGate();
    ASSERT_TRUE(scene.surface->BuildNavMesh());
    NavMeshAgent& agent = NavigationScene::SpawnAgent(townStart);
    ASSERT_TRUE(agent.SetDestination(digAreaCenters[0]));
    engine.Step(60);
    agent.SetIsStopped(true);
    const Vector3 held = agent.nextPosition();
    const float remaining = agent.remainingDistance();
    engine.Step(30);
    // Exact equality: a stopped agent must not creep at all, nor slide on with the speed it had.
    EXPECT_EQ(agent.nextPosition(), held);
    EXPECT_EQ(agent.velocity(), Vector3(0.0f));
    EXPECT_TRUE(agent.hasPath());
    EXPECT_FLOAT_EQ(agent.remainingDistance(), remaining);
    agent.SetIsStopped(false);
    engine.Step(30);
    EXPECT_LT(agent.remainingDistance(), remaining - 1.0f);
}

TEST_F(NavigationTest, WithoutUpdatePositionOnlyNextPositionMoves) {
    OpenGate();
    ASSERT_TRUE(scene.surface->BuildNavMesh());
    NavMeshAgent& agent = NavigationScene::SpawnAgent(townStart);
    // Parts the simulated position from the transform, for callers that move the object
    // themselves.
    agent.updatePosition = false;
    agent.updateRotation = false;
    ASSERT_TRUE(agent.SetDestination(digAreaCenters[0]));
    engine.Step(60);
    EXPECT_EQ(agent.transform().position(), townStart);
    EXPECT_EQ(agent.transform().rotation(), Math::identity);
    EXPECT_GT(FlatDistance(agent.nextPosition(), townStart), 2.0f);
    EXPECT_GT(glm::length(agent.velocity()), 1.0f);

    // Warp re-binds and clears the path; the transform is still left alone.
    ASSERT_TRUE(agent.Warp(Vector3(10.0f, 1.0f, 0.0f)));
    EXPECT_FALSE(agent.hasPath());
    // The warp target is 1 above the ground; the agent is set on the mesh below it.
    EXPECT_NEAR(agent.nextPosition().y, 0.0f, 0.2f);
    EXPECT_EQ(agent.transform().position(), townStart);
}

TEST_F(NavigationTest, DisabledAndOffMeshAgentsIgnoreCallsHarmlessly) {
    ASSERT_TRUE(scene.surface->BuildNavMesh());
    NavMeshAgent& disabled = NavigationScene::SpawnAgent(townStart, "Disabled");
    disabled.SetEnabled(false);
    EXPECT_FALSE(disabled.isOnNavMesh());
    EXPECT_FALSE(disabled.SetDestination(digAreaCenters[0]));
    EXPECT_FALSE(disabled.Warp(townStart));
    disabled.SetIsStopped(true);
    disabled.ResetPath();
    EXPECT_FALSE(disabled.hasPath());
    EXPECT_EQ(disabled.remainingDistance(), 0.0f);
    // Several calls were ignored above, yet the log holds a single line for this agent.
    EXPECT_EQ(engine.log().CountContaining("NavMeshAgent of 'Disabled'"), 1);

    NavMeshAgent& lost = NavigationScene::SpawnAgent(Vector3(0.0f, 0.0f, 300.0f), "Lost");
    EXPECT_FALSE(lost.isOnNavMesh());
    EXPECT_FALSE(lost.SetDestination(townStart));
    engine.Step(5);
    // With no mesh under it the agent must not be pulled to the nearest ground, however many
    // frames pass.
    EXPECT_EQ(lost.transform().position(), Vector3(0.0f, 0.0f, 300.0f));
    ASSERT_TRUE(lost.Warp(townStart));
    EXPECT_TRUE(lost.isOnNavMesh());
    EXPECT_TRUE(lost.SetDestination(townStart + Vector3(5.0f, 0.0f, 0.0f)));

    // A disabled surface takes its mesh away; agents on it go off it.
    scene.surface->SetEnabled(false);
    // Checked without a step: disabling the surface takes effect at once.
    EXPECT_FALSE(lost.isOnNavMesh());
    EXPECT_FALSE(lost.hasPath());
    EXPECT_FALSE(lost.SetDestination(townStart));
}

TEST_F(NavigationTest, OnlyTheLessImportantAgentGivesWay) {
    OpenGate();
    ASSERT_TRUE(scene.surface->BuildNavMesh());
    // A lower number is more important. A walker of 50 must go round a stander of 0, while a
    // walker of 0 holds its line and passes within 0.1 of a stander of 50.
    for (const auto& [walkerPriority, standerPriority, expectGap] :
         {std::tuple{50, 0, true}, std::tuple{0, 50, false}}) {
        // Stands halfway along the walker's straight line of 10, so keeping a gap requires leaving
        // that line.
        NavMeshAgent& stander = NavigationScene::SpawnAgent(townStart + Vector3(0.0f, 0.0f, 5.0f), "Stander");
        NavMeshAgent& walker = NavigationScene::SpawnAgent(townStart, "Walker");
        stander.avoidancePriority = standerPriority;
        walker.avoidancePriority = walkerPriority;
        ASSERT_TRUE(walker.SetDestination(townStart + Vector3(0.0f, 0.0f, 10.0f)));
        float closest = 100.0f;
        for (int frame = 0; frame < 300 && walker.hasPath(); ++frame) {
            engine.Step();
            closest = std::min(closest, FlatDistance(walker.nextPosition(), stander.nextPosition()));
        }
        if (expectGap) {
            EXPECT_GT(closest, 0.5f) << "walker priority " << walkerPriority;
        } else {
            EXPECT_LT(closest, 0.1f) << "walker priority " << walkerPriority;
        }
        Destroy(stander.gameObject());
        Destroy(walker.gameObject());
        // Finishes the removal, so the first pair is not in the way of the second.
        engine.Step();
    }
}

}  // namespace
