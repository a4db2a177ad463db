/*
 * Bakes several meshes into one vertex and index list, then puts the result on the root's
 * MeshFilter. Combine first updates its remembered sources, then appends each one in root space,
 * and finally replaces the shared mesh and, if asked, the collider. The remembered sources make a
 * repeat possible, since by then the parts are inactive and the root shows the combined mesh.
 */
#include "game/services/debug/MeshCombiner.h"
#ifdef DIGSITE_DEVELOPER_BUILD

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/mesh/MeshFilter.h"
#include "platform/physics/MeshCollider.h"

namespace {

void Append(std::vector<Vector3>& vertices, std::vector<std::uint32_t>& triangles, const Mesh& part,
            const glm::mat4& toRoot) {
    // Indices of a part count from its own first vertex, so they are shifted by what is already
    // there: after 24 vertices, index 0 becomes 24. Take the count before appending.
    const auto base = static_cast<std::uint32_t>(vertices.size());
    for (const Vector3& v : part.vertices()) vertices.push_back(Vector3(toRoot * glm::vec4(v, 1.0f)));
    for (std::uint32_t index : part.triangles()) triangles.push_back(base + index);
}

}  // namespace

void MeshCombiner::Combine() {
    GameObject& self = gameObject();
    // The collider of an earlier combine goes first, so that repeated combines do not pile them
    // up.
    if (MeshCollider* collider = self.GetComponent<MeshCollider>()) Destroy(collider);

    MeshFilter* own = self.GetComponent<MeshFilter>();
    // After the first combine the filter holds the combined mesh; taking that as a source would
    // add all the geometry a second time.
    if (own && !combined && own->sharedMesh()) ownMesh = own->sharedMesh();
    for (MeshFilter* filter : self.GetComponentsInChildren<MeshFilter>(includeInactiveChildMeshFilters)) {
        if (filter == own) continue;
        const bool known = std::any_of(parts.begin(), parts.end(),
                                       [filter](const Ref<MeshFilter>& part) { return part.Get() == filter; });
        // Parts stay listed once hidden, so they are found again even when the search skips
        // inactive children.
        if (!known) parts.emplace_back(filter);
    }

    auto mesh = std::make_shared<Mesh>(self.name + " Combined");
    std::vector<Vector3> vertices;
    std::vector<std::uint32_t> triangles;
    const glm::mat4 worldToRoot = transform().worldToLocalMatrix();
    // The root's own mesh is already in root space, hence the identity matrix.
    if (ownMesh) Append(vertices, triangles, *ownMesh, glm::mat4(1.0f));
    for (const Ref<MeshFilter>& part : parts) {
        MeshFilter* filter = part.Get();
        // A part destroyed since it was listed, or one without a mesh, is passed over.
        if (!filter || !filter->sharedMesh()) continue;
        // Each part from its own space through the world into the root's, wherever the root stands.
        Append(vertices, triangles, *filter->sharedMesh(),
               worldToRoot * filter->transform().localToWorldMatrix());
        filter->gameObject().SetActive(false);
    }
    mesh->SetVertices(vertices);
    mesh->SetTriangles(std::move(triangles));
    mesh->RecalculateBounds();
    mesh->RecalculateNormals();
    if (!own) own = &self.AddComponent<MeshFilter>();
    own->SetSharedMesh(mesh);
    combined = mesh;
    if (createMeshCollider) self.AddComponent<MeshCollider>().SetSharedMesh(mesh);
    self.SetActive(true);
}

#endif
