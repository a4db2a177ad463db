/*
 * Holds the one Detour mesh, finds paths on it and moves the registered agents along it. Surfaces
 * queue builds here; an end-of-frame hook runs them, and their tiles come back through SetMesh,
 * which replaces the mesh and then binds and plans every agent anew. Each agent has a record with
 * a path corridor, which Bind places, PlanTo fills and StepAgent walks. Polygon references are
 * good only for the mesh they came from, so corridors must be reset whenever it is freed. The
 * const path queries share scratch buffers, so they must not run at the same time.
 */
#include "platform/navigation/NavigationWorld.h"

#include <DetourCommon.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>
#include <DetourPathCorridor.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/engine/Engine.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/log/Log.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/navigation/NavMeshBuilder.h"
#include "platform/navigation/NavMeshSurface.h"

// The Detour state of one agent, kept by the world while the agent is registered.
struct NavAgentRecord {
    // Not owned.
    NavMeshAgent* agent = nullptr;  // removed in the agent's OnDisable, before it can go
    dtPathCorridor corridor;
    mutable float remaining = 0.0f;  // along the whole path, valid while remainingStamp == stamp
    // Starts below stamp, so the first query measures the path. Mutable because the const
    // RemainingDistance fills it.
    mutable std::uint64_t remainingStamp = 0;
    std::uint64_t stamp = 1;  // grows whenever position or path change
};

namespace {

// Longest path in polygons; also the capacity of the scratch buffers and of each agent's corridor.
constexpr int kMaxPathPolygons = 512;
// Size of the query's search node pool. A search that runs out of nodes ends with a partial path.
constexpr int kMaxNodes = 4096;
constexpr int kCorners = 4;
// Where an agent or a warp looks for the mesh, and where a destination is projected.
constexpr float kBindHalfExtents[3] = {2.0f, 4.0f, 2.0f};
// Wider than the binding box, so a destination up to 20 m above or below the floor still finds it,
// while an agent is not pulled that far.
constexpr float kTargetHalfExtents[3] = {4.0f, 20.0f, 4.0f};
constexpr float kArrived = 0.001f;  // metres left when the path counts as walked

Vector3 ToVec(const float* p) {
    return Vector3(p[0], p[1], p[2]);
}

// Smallest number of bits whose power of two reaches value: 1 gives 0, 30 and 32 give 5, 33 gives
// 6.
int Log2Ceil(int value) {
    int bits = 0;
    while ((1 << bits) < value) ++bits;
    return bits;
}

}  // namespace

struct NavigationWorld::Impl {
    // mesh and query are set and freed together; a null query is the sign for "no mesh"
    // throughout.
    dtNavMesh* mesh = nullptr;
    dtNavMeshQuery* query = nullptr;
    dtQueryFilter filter;
    Ref<NavMeshSurface> owner;
    int polygons = 0;
    int builds = 0;
    std::vector<Ref<NavMeshSurface>> pending;
    std::vector<Ref<NavMeshSurface>> later;  // builds running on the job threads
    std::vector<std::unique_ptr<NavAgentRecord>> agents;  // in registration order
    Engine::HookHandle hook = 0;
    // Overwritten by each Plan, so a path has to be used or copied before the next one.
    mutable dtPolyRef pathBuffer[kMaxPathPolygons];
    mutable float straightBuffer[kMaxPathPolygons * 3];

    ~Impl() { Free(); }
    // The query goes first because it points to the mesh. Detour's free functions accept null, so
    // calling this twice does no harm.
    void Free() {
        dtFreeNavMeshQuery(query);
        dtFreeNavMesh(mesh);
        query = nullptr;
        mesh = nullptr;
        polygons = 0;
    }

    bool Nearest(Vector3 point, const float* extents, dtPolyRef& ref, Vector3& onMesh) const {
        if (!query) return false;
        const float center[3] = {point.x, point.y, point.z};
        float nearest[3];
        ref = 0;
        // Detour reports success with reference 0 when no polygon lies in the box, so both are
        // tested.
        if (dtStatusFailed(query->findNearestPoly(center, extents, &filter, &ref, nearest)) || ref == 0)
            return false;
        onMesh = ToVec(nearest);
        return true;
    }

    // Plans between two mesh points; the end moves to the closest reachable point when the path is partial.
    int Plan(dtPolyRef startRef, Vector3 start, dtPolyRef endRef, Vector3& end, bool& partial) const {
        int count = 0;
        const float s[3] = {start.x, start.y, start.z};
        const float e[3] = {end.x, end.y, end.z};
        const dtStatus status =
            query->findPath(startRef, endRef, s, e, &filter, pathBuffer, &count, kMaxPathPolygons);
        if (dtStatusFailed(status) || count == 0) return 0;
        // The last polygon is compared as well, which also catches a path cut off at
        // kMaxPathPolygons.
        partial = dtStatusDetail(status, DT_PARTIAL_RESULT) || pathBuffer[count - 1] != endRef;
        if (partial) {
            float closest[3];
            if (dtStatusSucceed(query->closestPointOnPoly(pathBuffer[count - 1], e, closest, nullptr))) {
                end = ToVec(closest);
            }
        }
        return count;
    }

    // Pulls the polygon path straight and adds up its legs: corners (0,0,0), (3,0,4) and (3,0,10)
    // give 0 + 5 + 6 = 11. The first corner is the start itself, so it adds nothing to the length
    // but does appear in corners.
    float StraightLength(Vector3 start, Vector3 end, const dtPolyRef* path, int count,
                         std::vector<Vector3>* corners) const {
        const float s[3] = {start.x, start.y, start.z};
        const float e[3] = {end.x, end.y, end.z};
        int cornerCount = 0;
        query->findStraightPath(s, e, path, count, straightBuffer, nullptr, nullptr, &cornerCount,
                                kMaxPathPolygons);
        float length = 0.0f;
        Vector3 previous = start;
        for (int i = 0; i < cornerCount; ++i) {
            const Vector3 corner = ToVec(&straightBuffer[i * 3]);
            if (corners) corners->push_back(corner);
            length += glm::distance(previous, corner);
            previous = corner;
        }
        return length;
    }
};

NavigationWorld::NavigationWorld() : impl(std::make_unique<Impl>()) {
    impl->hook = Engine::Current().AddHook(FrameHook::EndOfFrame, [this] {
        // Surfaces destroyed this frame are gone by now (destruction runs first): their Refs test false.
        // Builds that ran on the job threads come in at their frame (waiting for them there if need be),
        // before this frame's requests, which are newer.
        std::vector<Ref<NavMeshSurface>> running;
        // Swapped out first, so builds not yet due can be put back into later while this loop
        // runs.
        running.swap(impl->later);
        for (const Ref<NavMeshSurface>& surface : running) {
            if (!surface || !surface->laterBuildPending()) continue;
            // "At or after" the frame, so a build whose exact frame went by without this hook is
            // still taken in.
            if (Time::frameCount() >= surface->laterBuildFrame) {
                surface->FinishLaterBuild();
            } else if (std::find(impl->later.begin(), impl->later.end(), surface) == impl->later.end()) {
                impl->later.push_back(surface);
            }
        }
        std::vector<Ref<NavMeshSurface>> due;
        // Emptied before building: a request made during these builds waits for the end of the
        // next frame instead of changing the list being walked.
        due.swap(impl->pending);
        for (const Ref<NavMeshSurface>& surface : due) {
            if (surface && surface->isActiveAndEnabled()) surface->BuildNavMesh();
        }
    });
}

NavigationWorld::~NavigationWorld() {
    // The hook captures this, so it must not outlive the world. Without an engine there is nothing
    // to remove it from.
    if (Engine::Exists()) Engine::Current().RemoveHook(impl->hook);
}

NavigationWorld& NavigationWorld::Get() {
    return Engine::Current().Service<NavigationWorld>();
}

NavigationWorld* NavigationWorld::Find() {
    return Engine::Exists() ? Engine::Current().FindService<NavigationWorld>() : nullptr;
}

void NavigationWorld::SetMesh(NavMeshTiles tiles, NavMeshSurface& owner) {
    // From here until the loop over the agents below, their corridors hold references into a mesh
    // that is gone.
    impl->Free();
    dtNavMeshParams params{};
    params.orig[0] = tiles.origin.x;
    params.orig[1] = tiles.origin.y;
    params.orig[2] = tiles.origin.z;
    params.tileWidth = tiles.tileWidth;
    params.tileHeight = tiles.tileWidth;
    // Detour packs salt, tile and polygon into one reference. With 32-bit references it wants at
    // least 10 bits of salt, which leaves 22 for tile and polygon. 30 tiles take 5 bits, and the
    // polygons get min(17, 16) = 16; 256 tiles take 8 and leave 14, or 16384 polygons per tile.
    const int tileBits = Log2Ceil(std::max(1, tiles.tilesX * tiles.tilesZ));
    params.maxTiles = 1 << tileBits;
    params.maxPolys = 1 << std::min(22 - tileBits, 16);
    impl->mesh = dtAllocNavMesh();
    impl->query = dtAllocNavMeshQuery();
    bool ok = impl->mesh && impl->query && dtStatusSucceed(impl->mesh->init(&params));
    if (ok) {
        for (NavMeshTiles::Tile& tile : tiles.tiles) {
            if (!tile.data) continue;
            // With DT_TILE_FREE_DATA the mesh frees an accepted tile. Clearing the pointer
            // afterwards keeps tiles from freeing it too; a refused tile stays with tiles.
            if (dtStatusSucceed(impl->mesh->addTile(tile.data, tile.size, DT_TILE_FREE_DATA, 0, nullptr))) {
                tile.data = nullptr;  // the mesh owns it now
            } else {
                Log::Error("Navigation: tile (" + std::to_string(tile.x) + ", " + std::to_string(tile.z) +
                           ") of '" + owner.name() + "' did not fit the mesh; its area is missing");
            }
        }
        ok = dtStatusSucceed(impl->query->init(impl->mesh, kMaxNodes));
    }
    if (!ok) {
        Log::Error("Navigation: the mesh of '" + owner.name() + "' could not be set up (out of memory)");
        impl->Free();
    } else {
        impl->polygons = tiles.polygonCount;
    }
    impl->owner = Ref<NavMeshSurface>(owner);
    // Every agent re-binds to the new polygons where it stands and re-plans to where it was going.
    for (const auto& record : impl->agents) {
        NavMeshAgent& agent = *record->agent;
        // Read before Bind, which clears pathActive. Bind also zeroes the velocity, so walking
        // agents start again from rest.
        const bool hadPath = agent.pathActive;
        const Vector3 target = agent.target;
        Bind(agent, agent.simulatedPosition);
        if (hadPath && agent.bound) PlanTo(agent, target);
    }
}

void NavigationWorld::ClearMesh(const NavMeshSurface& owner) {
    // A surface whose mesh has since been replaced by another's must not take that one down.
    if (impl->owner.Get() != &owner) return;
    impl->Free();
    impl->owner = nullptr;
    for (const auto& record : impl->agents) {
        NavMeshAgent& agent = *record->agent;
        agent.bound = false;
        agent.pathActive = false;
        agent.currentVelocity = Vector3(0.0f);
        // Reference 0 means no polygon. The position is passed as three consecutive floats.
        record->corridor.reset(0, &agent.simulatedPosition.x);
    }
}

bool NavigationWorld::hasMesh() const {
    return impl->query != nullptr;
}

int NavigationWorld::polygonCount() const {
    return impl->polygons;
}

void NavigationWorld::RequestBuild(NavMeshSurface& surface) {
    // A surface already queued is not queued again, so several requests in a frame cost one build.
    for (const Ref<NavMeshSurface>& pending : impl->pending) {
        if (pending.Get() == &surface) return;
    }
    impl->pending.emplace_back(surface);
}

void NavigationWorld::BuildLater(NavMeshSurface& surface) {
    const Ref<NavMeshSurface> ref(surface);
    // One entry is enough even when a later build was dropped and restarted, since the hook reads
    // the due frame from the surface itself.
    if (std::find(impl->later.begin(), impl->later.end(), ref) == impl->later.end()) impl->later.push_back(ref);
}

int NavigationWorld::buildCount() const {
    return impl->builds;
}

void NavigationWorld::CountBuild() {
    ++impl->builds;
}

bool NavigationWorld::SamplePosition(Vector3 source, Vector3 halfExtents, NavMeshHit& hit) const {
    hit = NavMeshHit{};
    // A negative extent would turn the search box inside out, so only the size counts.
    const float extents[3] = {std::fabs(halfExtents.x), std::fabs(halfExtents.y), std::fabs(halfExtents.z)};
    dtPolyRef ref = 0;
    Vector3 onMesh;
    if (!impl->Nearest(source, extents, ref, onMesh)) return false;
    hit.position = onMesh;
    hit.distance = glm::distance(source, onMesh);
    hit.hit = true;
    return true;
}

bool NavigationWorld::CalculatePath(Vector3 from, Vector3 to, NavMeshPath& path) const {
    // Cleared up front, so each failing return leaves no corners and PathInvalid.
    path.corners.clear();
    path.status = NavMeshPathStatus::PathInvalid;
    dtPolyRef startRef = 0, endRef = 0;
    Vector3 start, end;
    if (!impl->Nearest(from, kTargetHalfExtents, startRef, start) ||
        !impl->Nearest(to, kTargetHalfExtents, endRef, end)) {
        return false;
    }
    bool partial = false;
    const int count = impl->Plan(startRef, start, endRef, end, partial);
    if (count == 0) return false;
    // Plan may have moved end to the closest reachable point; the corners then stop there.
    impl->StraightLength(start, end, impl->pathBuffer, count, &path.corners);
    path.status = partial ? NavMeshPathStatus::PathPartial : NavMeshPathStatus::PathComplete;
    return true;
}

void NavigationWorld::AddAgent(NavMeshAgent& agent) {
    auto record = std::make_unique<NavAgentRecord>();
    record->agent = &agent;
    record->corridor.init(kMaxPathPolygons);
    // The record sits behind a unique_ptr, so this pointer stays good when the agents list grows
    // or closes up. It is set before Bind, which does nothing without it.
    agent.record = record.get();
    impl->agents.push_back(std::move(record));
    Bind(agent, agent.transform().position());
}

void NavigationWorld::RemoveAgent(NavMeshAgent& agent) {
    auto& list = impl->agents;
    list.erase(std::remove_if(list.begin(), list.end(), [&](const auto& r) { return r->agent == &agent; }),
               list.end());
    // The erase above destroyed the record; the other methods take a null one as "not registered".
    agent.record = nullptr;
    agent.bound = false;
    agent.pathActive = false;
    agent.currentVelocity = Vector3(0.0f);
}

// Puts the agent on the nearest polygon and forgets its path and velocity. With no mesh in reach
// the agent stays unbound at the given position, its corridor holding reference 0.
bool NavigationWorld::Bind(NavMeshAgent& agent, Vector3 position) {
    NavAgentRecord* record = agent.record;
    if (!record) return false;
    ++record->stamp;
    agent.pathActive = false;
    agent.status = NavMeshPathStatus::PathInvalid;
    agent.currentVelocity = Vector3(0.0f);
    dtPolyRef ref = 0;
    Vector3 onMesh;
    agent.bound = impl->Nearest(position, kBindHalfExtents, ref, onMesh);
    agent.simulatedPosition = agent.bound ? onMesh : position;
    record->corridor.reset(ref, &agent.simulatedPosition.x);
    return agent.bound;
}

bool NavigationWorld::PlanTo(NavMeshAgent& agent, Vector3 target) {
    NavAgentRecord* record = agent.record;
    if (!record || !agent.bound || !impl->query) return false;
    ++record->stamp;
    // The old path is given up before the target is looked up, so a failed call leaves the agent
    // without a path and its next step stops it.
    agent.pathActive = false;
    agent.status = NavMeshPathStatus::PathInvalid;
    dtPolyRef endRef = 0;
    Vector3 end;
    if (!impl->Nearest(target, kTargetHalfExtents, endRef, end)) return false;
    // Stored before Plan can shorten end. After a partial path, a new mesh is therefore planned to
    // the full destination again, not to the point where this path stops.
    agent.target = end;
    bool partial = false;
    const int count =
        impl->Plan(record->corridor.getFirstPoly(), agent.simulatedPosition, endRef, end, partial);
    if (count == 0) return false;
    // The corridor copies the polygons, which frees pathBuffer for the next plan.
    record->corridor.setCorridor(&end.x, impl->pathBuffer, count);
    agent.pathActive = true;
    agent.status = partial ? NavMeshPathStatus::PathPartial : NavMeshPathStatus::PathComplete;
    return true;
}

// Measures the path at most once per stamp and returns the kept length until position or path
// change. The stopping distance is not taken off, and an agent without a path gives 0.
float NavigationWorld::RemainingDistance(const NavMeshAgent& agent) const {
    const NavAgentRecord* record = agent.record;
    if (!record || !agent.pathActive || !impl->query) return 0.0f;
    if (record->remainingStamp != record->stamp) {
        const dtPathCorridor& corridor = record->corridor;
        record->remaining = impl->StraightLength(agent.simulatedPosition, ToVec(corridor.getTarget()),
                                                 corridor.getPath(), corridor.getPathCount(), nullptr);
        record->remainingStamp = record->stamp;
    }
    return record->remaining;
}

// Moves one agent for one frame: take over outside moves, find the next corners, brake for the
// end, steer round neighbours, limit the acceleration, then let the corridor move the agent and
// write the result to the transform.
void NavigationWorld::StepAgent(NavMeshAgent& agent, float deltaTime) {
    NavAgentRecord* record = agent.record;
    if (!record || !agent.bound || !impl->query) return;
    dtPathCorridor& corridor = record->corridor;
    Transform& transform = agent.transform();

    // With updatePosition the transform leads: a move made by game code carries the agent along the mesh.
    if (agent.updatePosition) {
        const Vector3 placed = transform.position();
        // writtenPosition is where the transform was left last time, so more than 0.1 mm of
        // difference means something else moved it. The corridor slides the agent along the
        // surface, so it cannot be carried off the mesh.
        if (glm::distance(placed, agent.writtenPosition) > 1e-4f) {
            corridor.movePosition(&placed.x, impl->query, &impl->filter);
            agent.simulatedPosition = ToVec(corridor.getPos());
            ++record->stamp;
        }
    }
    // Returning on a zero deltaTime also protects the division by it below. An agent under way
    // keeps its velocity through such a frame.
    if (!agent.pathActive || agent.stopped || deltaTime <= 0.0f) {
        if (!agent.pathActive || agent.stopped) agent.currentVelocity = Vector3(0.0f);
        // Remembers the outside move as handled, or the next step would apply it again.
        if (agent.updatePosition) agent.writtenPosition = transform.position();
        return;
    }

    float corners[kCorners * 3];
    unsigned char flags[kCorners];
    dtPolyRef cornerPolys[kCorners];
    const int cornerCount =
        corridor.findCorners(corners, flags, cornerPolys, kCorners, impl->query, &impl->filter);
    const Vector3 position = agent.simulatedPosition;
    Vector3 steer = cornerCount > 0 ? ToVec(corners) : ToVec(corridor.getTarget());
    // How far the stopping point is, when the end is among the next corners.
    float leftToStop = std::numeric_limits<float>::infinity();
    // Without the end flag the goal lies beyond these corners and leftToStop stays infinite, so
    // there is no braking. With no corner at all, along stays 0 and the agent counts as arrived.
    if (cornerCount == 0 || (flags[cornerCount - 1] & DT_STRAIGHTPATH_END)) {
        float along = 0.0f;
        Vector3 previous = position;
        for (int i = 0; i < cornerCount; ++i) {
            along += glm::distance(previous, ToVec(&corners[i * 3]));
            previous = ToVec(&corners[i * 3]);
        }
        // With corners 3 m and then 4 m further on and a stoppingDistance of 0.5, 6.5 m are left.
        leftToStop = along - std::max(0.0f, agent.stoppingDistance);
    }
    if (leftToStop <= kArrived) {
        agent.pathActive = false;
        agent.currentVelocity = Vector3(0.0f);
        ++record->stamp;
        if (agent.updatePosition) agent.writtenPosition = transform.position();
        return;
    }

    const float topSpeed = std::max(0.0f, agent.speed);
    const float accel = std::max(0.0f, agent.acceleration);
    float wanted = topSpeed;
    // sqrt(2 * a * d) is the speed from which braking at a stops within d. With an acceleration of
    // 8, 1 m allows 4 m/s and 0.25 m allows 2.
    if (std::isfinite(leftToStop)) wanted = std::min(wanted, std::sqrt(2.0f * accel * leftToStop));
    Vector3 toCorner = steer - position;
    // Steering is flat; the height comes from the mesh when the corridor moves the agent.
    toCorner.y = 0.0f;
    const float cornerDistance = glm::length(toCorner);
    Vector3 desired = cornerDistance > 1e-5f ? toCorner / cornerDistance * wanted : Vector3(0.0f);

    // Avoidance of agents that matter as much or more (a lower or equal priority number): steer round
    // the ones ahead, push out of the ones overlapped. The least important ones give way.
    const int priority = std::clamp(agent.avoidancePriority, 0, 99);
    const Vector3 heading = cornerDistance > 1e-5f ? toCorner / cornerDistance : Vector3(0.0f);
    for (const auto& other : impl->agents) {
        const NavMeshAgent& neighbour = *other->agent;
        if (&neighbour == &agent || !neighbour.bound ||
            std::clamp(neighbour.avoidancePriority, 0, 99) > priority) {
            continue;
        }
        Vector3 toOther = neighbour.simulatedPosition - position;
        // More than 2 m above or below counts as another floor.
        if (std::fabs(toOther.y) > 2.0f) continue;
        toOther.y = 0.0f;
        // The lower bound keeps the divisions by reach valid for two agents of radius 0.
        const float reach = std::max(agent.radius + neighbour.radius, 1e-3f);
        const float d = glm::length(toOther);
        // Looks as far ahead as the wanted speed covers in one second: radii of 0.5 each and 3.5
        // m/s give 4.5 m.
        if (d >= reach + wanted) continue;
        // Two agents in one spot split by their order, so runs repeat exactly.
        const Vector3 away = d > 1e-4f ? -toOther / d : (&neighbour < &agent ? Math::right : Math::left);
        // Grows with the overlap: at a reach of 1 m and a distance of 0.25 the push is three
        // quarters of topSpeed.
        if (d < reach) desired += away * (topSpeed * (reach - d) / reach);
        const float ahead = glm::dot(toOther, heading);
        // A neighbour beside or behind matters only through the overlap push above. With no
        // heading ahead is 0, so this also ends the work for an agent with nowhere to steer.
        if (ahead <= 0.0f) continue;
        const Vector3 lateral = toOther - heading * ahead;
        const float side = glm::length(lateral);
        if (side >= reach) continue;
        // A neighbour dead ahead has no side to avoid, so the agent turns to a fixed side of its
        // own heading. Two agents meeting head-on thus move to opposite sides and pass.
        const Vector3 aside = side > 1e-4f ? -lateral / side : glm::cross(heading, Math::up);
        desired += aside * (topSpeed * (reach - side) / reach);
    }
    // Several pushes can add up to more than topSpeed. At a topSpeed of 0 desired is zero too, so
    // it is not normalized.
    if (glm::length(desired) > topSpeed) desired = glm::normalize(desired) * topSpeed;

    Vector3 velocity = agent.currentVelocity;
    velocity.y = 0.0f;
    const Vector3 change = desired - velocity;
    const float changeLength = glm::length(change);
    // Velocity changes by at most this much per step: 8 m/s² over 0.02 s allows 0.16 m/s.
    const float maxChange = accel * deltaTime;
    velocity += changeLength > maxChange ? change * (maxChange / changeLength) : change;

    Vector3 move = velocity * deltaTime;
    // Never past the stopping point: braking in whole frames would overshoot it a little.
    if (std::isfinite(leftToStop) && glm::length(move) > leftToStop) move = glm::normalize(move) * leftToStop;
    const Vector3 wantedPosition = position + move;
    // The corridor keeps the move on the mesh, so the agent may end up short of wantedPosition at
    // an edge.
    corridor.movePosition(&wantedPosition.x, impl->query, &impl->filter);
    agent.simulatedPosition = ToVec(corridor.getPos());
    // Taken from the distance really covered, so an agent held by a wall shows its true speed. It
    // can include a vertical part on slopes, which the next step drops before steering.
    agent.currentVelocity = (agent.simulatedPosition - position) / deltaTime;
    ++record->stamp;

    if (agent.updatePosition) {
        transform.SetPosition(agent.simulatedPosition);
        // Written together with the transform, so the next step does not take this move for one
        // from outside.
        agent.writtenPosition = agent.simulatedPosition;
    }
    Vector3 facing = agent.currentVelocity;
    facing.y = 0.0f;
    // Near standstill the direction means little, and a zero vector cannot be normalized, so the
    // agent keeps its rotation.
    if (agent.updateRotation && glm::length(facing) > 0.01f) {
        const Quaternion look = Math::LookRotation(glm::normalize(facing), Math::up);
        transform.SetRotation(
            Math::RotateTowards(transform.rotation(), look, agent.angularSpeed * deltaTime));
    }
}
