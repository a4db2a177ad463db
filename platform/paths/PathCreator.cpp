/*
 * Turns authored points into a polyline and answers questions about distances along it. The
 * setters store the points and call Rebuild, which makes the local polyline, sampling a spline for
 * curves. Each query first calls Refresh, directly or through another query, to bring the world
 * points and their running lengths up to date. A distance is then mapped into the path's range,
 * and a binary search over the running lengths finds its piece.
 */
#include "platform/paths/PathCreator.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/engine/Transform.h"

namespace {

// Used for directions only; GetPointAtDistance still interpolates within such a piece.
constexpr float kMinPiece = 1e-6f;  // pieces shorter than this have no direction

// One piece of a centripetal Catmull-Rom spline from p1 to p2, at u in [0, 1].
Vector3 CatmullRom(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, float u) {
    // A knot step is the square root of the gap, so points 4 and 9 apart get steps of 2 and 3.
    // This keeps a long gap from dominating a short neighbour.
    auto knot = [](Vector3 a, Vector3 b) {
        const float step = std::sqrt(glm::length(b - a));
        return step < 1e-4f ? 1.0f : step;  // coincident points would divide by zero
    };
    const float t0 = 0.0f;
    const float t1 = t0 + knot(p0, p1);
    const float t2 = t1 + knot(p1, p2);
    const float t3 = t2 + knot(p2, p3);
    // u = 0 gives t1, where the blends below reduce to p1, and u = 1 gives t2, where they reduce
    // to p2. Neighbouring pieces therefore meet exactly at the authored points.
    const float t = t1 + (t2 - t1) * u;
    const Vector3 a1 = p0 * ((t1 - t) / (t1 - t0)) + p1 * ((t - t0) / (t1 - t0));
    const Vector3 a2 = p1 * ((t2 - t) / (t2 - t1)) + p2 * ((t - t1) / (t2 - t1));
    const Vector3 a3 = p2 * ((t3 - t) / (t3 - t2)) + p3 * ((t - t2) / (t3 - t2));
    const Vector3 b1 = a1 * ((t2 - t) / (t2 - t0)) + a2 * ((t - t0) / (t2 - t0));
    const Vector3 b2 = a2 * ((t3 - t) / (t3 - t1)) + a3 * ((t - t1) / (t3 - t1));
    return b1 * ((t2 - t) / (t2 - t1)) + b2 * ((t - t1) / (t2 - t1));
}

}  // namespace

void PathCreator::SetPolyline(std::vector<Vector3> points, bool closedPath) {
    authored = std::move(points);
    closed = closedPath;
    curve = false;
    Rebuild();
}

void PathCreator::SetCurve(std::vector<Vector3> points, bool closedPath, int samplesPerSegment) {
    authored = std::move(points);
    closed = closedPath;
    curve = true;
    // At least one sample, since Rebuild divides by this number.
    samples = std::max(1, samplesPerSegment);
    Rebuild();
}

// Remakes local from the authored points and marks the world data stale, even when the transform
// has not moved. A curve with fewer than two points is handled as a polyline, because the end
// points made below need two.
void PathCreator::Rebuild() {
    local.clear();
    dirty = true;
    const std::size_t count = authored.size();
    if (!curve || count < 2) {
        local = authored;
        if (closed && count > 1) local.push_back(authored.front());
        return;
    }
    const std::size_t pieces = closed ? count : count - 1;
    // Supplies the neighbours a piece needs beyond the list. A closed path wraps: with 4 points,
    // index -1 gives 3. An open one mirrors the second point through the end: for 0 and 4 on an
    // axis, the point before the first is -4. Indices are signed because the first piece asks for
    // -1.
    auto at = [&](std::ptrdiff_t index) -> Vector3 {
        const auto n = static_cast<std::ptrdiff_t>(count);
        if (closed) return authored[static_cast<std::size_t>(((index % n) + n) % n)];
        if (index < 0) return authored[0] * 2.0f - authored[1];
        if (index >= n) return authored[count - 1] * 2.0f - authored[count - 2];
        return authored[static_cast<std::size_t>(index)];
    };
    local.reserve(pieces * static_cast<std::size_t>(samples) + 1);
    for (std::size_t piece = 0; piece < pieces; ++piece) {
        const auto i = static_cast<std::ptrdiff_t>(piece);
        // Stops short of u = 1, as that point is the next piece's u = 0 and would be doubled. The
        // last point is added once after the loops: 3 open points at 16 samples make 2 * 16 + 1 =
        // 33.
        for (int k = 0; k < samples; ++k) {
            const float u = static_cast<float>(k) / static_cast<float>(samples);
            local.push_back(CatmullRom(at(i - 1), at(i), at(i + 1), at(i + 2), u));
        }
    }
    local.push_back(closed ? authored.front() : authored.back());
}

// Does nothing while the points and the matrix are unchanged, so repeated queries cost one matrix
// comparison. Lengths are summed after the transform, which makes them world units under any
// scale. The caches are mutable so that const queries can fill them.
void PathCreator::Refresh() const {
    const glm::mat4 matrix = transform().localToWorldMatrix();
    if (!dirty && matrix == cachedMatrix) return;
    cachedMatrix = matrix;
    dirty = false;
    world.resize(local.size());
    cumulative.resize(local.size());
    float total = 0.0f;
    for (std::size_t i = 0; i < local.size(); ++i) {
        world[i] = Vector3(matrix * Vector4(local[i], 1.0f));
        if (i > 0) total += glm::length(world[i] - world[i - 1]);
        cumulative[i] = total;
    }
}

float PathCreator::length() const {
    Refresh();
    return cumulative.empty() ? 0.0f : cumulative.back();
}

// Reads cumulative as it stands, so callers must call Refresh first. On a path of length 10, a
// distance of 12 becomes 2 with Loop, 8 with Reverse and 10 with Stop.
float PathCreator::Map(float distance, EndOfPathInstruction end) const {
    const float total = cumulative.empty() ? 0.0f : cumulative.back();
    if (!(total > 0.0f) || !std::isfinite(distance)) return 0.0f;
    switch (end) {
        case EndOfPathInstruction::Loop:
            return Math::Repeat(distance, total);
        case EndOfPathInstruction::Reverse:
            return Math::PingPong(distance, total);
        case EndOfPathInstruction::Stop:
            return Math::Clamp(distance, 0.0f, total);
    }
    return 0.0f;
}

// Needs at least two points and a mapped distance. With running lengths 0, 3, 7, a distance of 3
// gives piece 1, and 7 would give 2 but is held to piece 1.
std::size_t PathCreator::SegmentAt(float distance) const {
    // The first piece ending beyond the distance, so a corner belongs to the piece that starts there; the
    // very end belongs to the last piece.
    const auto it = std::upper_bound(cumulative.begin() + 1, cumulative.end(), distance);
    const std::size_t last = cumulative.size() - 2;
    return std::min(static_cast<std::size_t>(it - cumulative.begin()) - 1, last);
}

Vector3 PathCreator::GetPointAtDistance(float distance, EndOfPathInstruction end) const {
    Refresh();
    if (world.empty()) return transform().position();
    if (world.size() == 1 || !(cumulative.back() > 0.0f)) return world.front();
    const float d = Map(distance, end);
    const std::size_t i = SegmentAt(d);
    const float piece = cumulative[i + 1] - cumulative[i];
    // Pieces of no length would divide by zero, so they answer with their start point.
    const float t = piece > 0.0f ? Math::Clamp01((d - cumulative[i]) / piece) : 0.0f;
    return Math::LerpUnclamped(world[i], world[i + 1], t);
}

Vector3 PathCreator::GetDirectionAtDistance(float distance, EndOfPathInstruction end) const {
    Refresh();
    if (world.size() < 2 || !(cumulative.back() > 0.0f)) return transform().forward();
    std::size_t i = SegmentAt(Map(distance, end));
    // Doubled points make pieces of no length: take the next real piece, or the last one before it.
    std::size_t k = i;
    while (k + 1 < world.size() && cumulative[k + 1] - cumulative[k] < kMinPiece) ++k;
    // Reached when only tiny pieces remain up to the end, so the search goes back from the
    // starting piece.
    if (k + 1 >= world.size()) {
        k = i;
        while (k > 0 && cumulative[k + 1] - cumulative[k] < kMinPiece) --k;
    }
    i = k;
    return Math::Normalize(world[i + 1] - world[i]);
}

Quaternion PathCreator::GetRotationAtDistance(float distance, EndOfPathInstruction end) const {
    return Math::LookRotation(GetDirectionAtDistance(distance, end), transform().up());
}

// Projects the point onto every piece and keeps the smallest squared distance, which orders the
// same as the real one and needs no root. The strict comparison below keeps the earlier piece on a
// tie. A NaN point never compares as nearer, so the answer stays 0.
float PathCreator::GetClosestDistanceAlongPath(Vector3 worldPoint) const {
    Refresh();
    if (world.size() < 2) return 0.0f;
    float best = std::numeric_limits<float>::infinity();
    float bestDistance = 0.0f;
    for (std::size_t i = 0; i + 1 < world.size(); ++i) {
        const Vector3 piece = world[i + 1] - world[i];
        const float squared = glm::dot(piece, piece);
        const float t =
            squared > 0.0f ? Math::Clamp01(glm::dot(worldPoint - world[i], piece) / squared) : 0.0f;
        const Vector3 nearest = world[i] + piece * t;
        const float away = glm::dot(worldPoint - nearest, worldPoint - nearest);
        if (away < best) {
            best = away;
            bestDistance = cumulative[i] + (cumulative[i + 1] - cumulative[i]) * t;
        }
    }
    return bestDistance;
}

Vector3 PathCreator::GetClosestPointOnPath(Vector3 worldPoint) const {
    // Stop matters here: Loop would wrap a distance equal to the full length round to the start,
    // the wrong end of an open path.
    return GetPointAtDistance(GetClosestDistanceAlongPath(worldPoint), EndOfPathInstruction::Stop);
}
