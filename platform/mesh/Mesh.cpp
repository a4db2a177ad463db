/*
 * Holds indexed triangle geometry and keeps its arrays consistent with one another. The setters
 * that take an array check it against what the mesh already holds and leave the mesh unchanged on
 * a mismatch, so vertices have to go in before the triangles, normals and colours that refer to
 * them. SetTriangles remembers the largest index it accepted, which lets SetVertices check a new
 * count without scanning the list. Changes to positions or triangles end in Touch, whose two
 * counters let users tell moved vertices from a new shape.
 */
#include "platform/mesh/Mesh.h"

#include <algorithm>

#include "platform/log/Log.h"

namespace {

std::string Quoted(const std::string& name) {
    return "'" + (name.empty() ? std::string("unnamed mesh") : name) + "'";
}

}  // namespace

Mesh::Mesh(const Mesh& other)
    : name(other.name),
      vertexList(other.vertexList),
      triangleList(other.triangleList),
      normalList(other.normalList),
      colorList(other.colorList),
      box(other.box),
      highestIndex(other.highestIndex),
      dynamic(other.dynamic) {}

Mesh& Mesh::operator=(const Mesh& other) {
    if (this == &other) return *this;
    name = other.name;
    vertexList = other.vertexList;
    triangleList = other.triangleList;
    normalList = other.normalList;
    colorList = other.colorList;
    box = other.box;
    highestIndex = other.highestIndex;
    dynamic = other.dynamic;
    // The counters are moved on, not copied from the source: a user that remembers this mesh's
    // last revision could otherwise meet an equal number for different geometry.
    Touch(true);
    return *this;
}

void Mesh::Touch(bool topology) {
    ++changeRevision;
    // A topology change raises both counters, so a user watching just changeRevision notices it
    // too.
    if (topology) ++shapeRevision;
}

void Mesh::SetVertices(std::span<const Vector3> vertices) {
    // highestIndex is also 0 for an empty list, hence the separate test. With a highest index of
    // 7, 7 vertices are refused and 8 are accepted.
    if (!triangleList.empty() && vertices.size() <= highestIndex) {
        Log::Error("Mesh " + Quoted(name) + ": SetVertices with " + std::to_string(vertices.size()) +
                   " vertices refused, the triangles use " + std::to_string(highestIndex + 1) +
                   "; set the triangles first or keep the count");
        return;
    }
    const bool countChanged = vertices.size() != vertexList.size();
    // With an equal count the positions are overwritten in the same storage, and normals and
    // colours stay because they still match by index.
    if (countChanged) {
        vertexList.assign(vertices.begin(), vertices.end());
        normalList.clear();
        colorList.clear();
    } else {
        std::copy(vertices.begin(), vertices.end(), vertexList.begin());
    }
    RecalculateBounds();
    Touch(countChanged);
}

void Mesh::MarkModified() {
    RecalculateBounds();
    Touch(false);
}

void Mesh::SetTriangles(std::vector<std::uint32_t> triangles) {
    if (triangles.size() % 3 != 0) {
        Log::Error("Mesh " + Quoted(name) + ": SetTriangles refused, " + std::to_string(triangles.size()) +
                   " indices is not a whole number of triangles");
        return;
    }
    // max_element gives the end iterator for an empty list, which must not be dereferenced. An
    // empty list is accepted and removes all triangles.
    const std::uint32_t highest =
        triangles.empty() ? 0 : *std::max_element(triangles.begin(), triangles.end());
    if (!triangles.empty() && highest >= vertexList.size()) {
        Log::Error("Mesh " + Quoted(name) + ": SetTriangles refused, index " + std::to_string(highest) +
                   " is past the " + std::to_string(vertexList.size()) + " vertices");
        return;
    }
    triangleList = std::move(triangles);
    highestIndex = highest;
    Touch(true);
}

void Mesh::SetNormals(std::vector<Vector3> normals) {
    if (!normals.empty() && normals.size() != vertexList.size()) {
        Log::Error("Mesh " + Quoted(name) + ": SetNormals refused, " + std::to_string(normals.size()) +
                   " normals for " + std::to_string(vertexList.size()) + " vertices");
        return;
    }
    normalList = std::move(normals);
}

void Mesh::SetColors(std::vector<Color> colors) {
    if (!colors.empty() && colors.size() != vertexList.size()) {
        Log::Error("Mesh " + Quoted(name) + ": SetColors refused, " + std::to_string(colors.size()) +
                   " colours for " + std::to_string(vertexList.size()) + " vertices");
        return;
    }
    colorList = std::move(colors);
    Touch(false);
}

void Mesh::RecalculateNormals() {
    normalList.assign(vertexList.size(), Vector3(0.0f));
    for (std::size_t i = 0; i + 2 < triangleList.size(); i += 3) {
        const std::uint32_t a = triangleList[i], b = triangleList[i + 1], c = triangleList[i + 2];
        // Unnormalised: the cross product's length is twice the face area, which weights the mean.
        const Vector3 face = glm::cross(vertexList[b] - vertexList[a], vertexList[c] - vertexList[a]);
        normalList[a] += face;
        normalList[b] += face;
        normalList[c] += face;
    }
    for (Vector3& normal : normalList) normal = Math::Normalize(normal);
}

void Mesh::RecalculateBounds() {
    if (vertexList.empty()) {
        box = Bounds();
        return;
    }
    // Starting from a real vertex keeps the origin out of the box: x values of 5 and 9 give 5 to
    // 9, not 0 to 9.
    Vector3 low = vertexList.front(), high = vertexList.front();
    for (const Vector3& v : vertexList) {
        low = glm::min(low, v);
        high = glm::max(high, v);
    }
    box = Bounds::FromMinMax(low, high);
}

// The name and the dynamic hint survive.
void Mesh::Clear() {
    vertexList.clear();
    triangleList.clear();
    normalList.clear();
    colorList.clear();
    box = Bounds();
    highestIndex = 0;
    Touch(true);
}
