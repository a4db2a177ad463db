/*
 * Collects parts into parallel lists of positions, normals and colours plus a list of triangle
 * indices, and copies them into a Mesh at the end. Each part method works out corners in its own
 * space and passes them through Vertex, which places them, and Triangle, which settles the
 * winding. Paint affects only the parts added after it, so the order of the chained calls matters.
 * Shared sits on top and keeps finished meshes by key.
 */
#include "content/shapes/ShapeBuilder.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>

#include "platform/mesh/Mesh.h"

namespace {

constexpr float pi = std::numbers::pi_v<float>;

}  // namespace

ShapeBuilder::Placement ShapeBuilder::Place(Vector3 at, Vector3 euler) {
    return {at, Math::Euler(euler.x, euler.y, euler.z)};
}

ShapeBuilder& ShapeBuilder::Paint(Color colour) {
    // The painted flag covers the whole mesh: once it is set, parts added before the first Paint
    // show the initial white, not the material's colour alone.
    paint = colour.WithAlpha(1.0f);
    painted = true;
    return *this;
}

// Turns the position about the part's own origin, then moves it; the normal is only turned.
// Normalizing here lets callers pass normals of any length but zero. A colour is stored even when
// nothing is painted, which keeps the three lists the same length, so one index serves them all.
std::uint32_t ShapeBuilder::Vertex(const Placement& place, Vector3 position, Vector3 normal) {
    vertices.push_back(place.at + place.turn * position);
    normals.push_back(Math::Normalize(place.turn * normal));
    colours.push_back(paint);
    return static_cast<std::uint32_t>(vertices.size() - 1);
}

void ShapeBuilder::Triangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    const Vector3 facing = glm::cross(vertices[b] - vertices[a], vertices[c] - vertices[a]);
    // The cross product points to the side from which a, b, c run as a front face; if that is
    // against the summed normals, swapping two corners flips it. Part methods can therefore list
    // corners in either direction, but must give outward normals.
    if (glm::dot(facing, normals[a] + normals[b] + normals[c]) < 0.0f) std::swap(b, c);
    triangles.insert(triangles.end(), {a, b, c});
}

// The corners must follow the outline, either way round, because the split runs along the diagonal
// from a to c. The four vertices are new for each quad, so neighbouring faces keep hard edges.
void ShapeBuilder::Quad(const Placement& place, Vector3 a, Vector3 b, Vector3 c, Vector3 d, Vector3 normal) {
    const std::uint32_t ia = Vertex(place, a, normal), ib = Vertex(place, b, normal);
    const std::uint32_t ic = Vertex(place, c, normal), id = Vertex(place, d, normal);
    Triangle(ia, ib, ic);
    Triangle(ia, ic, id);
}

ShapeBuilder& ShapeBuilder::Box(Vector3 centre, Vector3 size, Vector3 euler) {
    const Placement place = Place(centre, euler);
    const Vector3 h = size * 0.5f;
    for (int axis = 0; axis < 3; ++axis) {
        for (float side : {-1.0f, 1.0f}) {
            // The other two axes, in cyclic order: for axis 1 (y) they are 2 (z) and 0 (x). Six
            // faces of four corners make 24 vertices and 12 triangles.
            const int u = (axis + 1) % 3, w = (axis + 2) % 3;
            auto corner = [&](float su, float sw) {
                Vector3 p;
                p[axis] = side * h[axis];
                p[u] = su * h[u];
                p[w] = sw * h[w];
                return p;
            };
            Vector3 normal(0.0f);
            normal[axis] = side;
            Quad(place, corner(-1, -1), corner(1, -1), corner(1, 1), corner(-1, 1), normal);
        }
    }
    return *this;
}

// The side of a frustum from the base up to height, and its caps.
void ShapeBuilder::Ring(const Placement& place, float bottomRadius, float topRadius, float height,
                        int segments) {
    const float y = 0.0f;
    segments = std::max(segments, 3);
    // Makes the side normal perpendicular to the slanted side. Radii 0.2 and 0.1 over height 0.16
    // give 0.625: the side runs (-0.1, 0.16) outwards and up, and its dot product with (1, 0.625)
    // is 0. A flat ring takes 0 to avoid dividing by zero.
    const float slope = height > 0.0f ? (bottomRadius - topRadius) / height : 0.0f;
    const auto first = static_cast<std::uint32_t>(vertices.size());
    // One step more than there are segments: the last pair repeats the first position, so the
    // triangles below need no wrap-around.
    for (int s = 0; s <= segments; ++s) {
        const float angle = 2.0f * pi * static_cast<float>(s) / static_cast<float>(segments);
        const float c = std::cos(angle), n = std::sin(angle);
        const Vector3 normal(c, slope, n);
        Vertex(place, Vector3(c * bottomRadius, y, n * bottomRadius), normal);
        Vertex(place, Vector3(c * topRadius, y + height, n * topRadius), normal);
    }
    for (int s = 0; s < segments; ++s) {
        // Vertices come in pairs, bottom then top: a and b are this step's, c and d the next
        // one's. With a top radius of 0, b and d meet in the tip and the first triangle has no
        // area.
        const std::uint32_t a = first + 2 * s, b = a + 1, c = a + 2, d = a + 3;
        Triangle(a, b, d);
        Triangle(a, d, c);
    }
    for (int cap = 0; cap < 2; ++cap) {
        const bool upper = cap == 1;
        const float r = upper ? topRadius : bottomRadius;
        // An end that comes to a point needs no cap. The others get their own centre and rim
        // vertices, because sharing the side's would smooth the edge away.
        if (r <= 0.0f) continue;
        const Vector3 normal(0.0f, upper ? 1.0f : -1.0f, 0.0f);
        const float capY = upper ? y + height : y;
        const std::uint32_t centre = Vertex(place, Vector3(0.0f, capY, 0.0f), normal);
        const auto rim = static_cast<std::uint32_t>(vertices.size());
        for (int s = 0; s <= segments; ++s) {
            const float angle = 2.0f * pi * static_cast<float>(s) / static_cast<float>(segments);
            Vertex(place, Vector3(std::cos(angle) * r, capY, std::sin(angle) * r), normal);
        }
        for (int s = 0; s < segments; ++s) Triangle(centre, rim + s, rim + s + 1);
    }
}

ShapeBuilder& ShapeBuilder::Cylinder(Vector3 base, float radius, float height, Vector3 euler, int segments) {
    // Equal radii make the slope 0, so the side normals are level.
    return Cone(base, radius, radius, height, euler, segments);
}

ShapeBuilder& ShapeBuilder::Cone(Vector3 base, float bottomRadius, float topRadius, float height,
                                 Vector3 euler, int segments) {
    Ring(Place(base, euler), std::max(bottomRadius, 0.0f), std::max(topRadius, 0.0f), height, segments);
    return *this;
}

ShapeBuilder& ShapeBuilder::Sphere(Vector3 centre, float radius, int rings, int segments) {
    const Placement place = Place(centre, Vector3(0.0f));
    // With a single ring both pole tests below would fail and the sphere would have no triangles;
    // two is the least that encloses anything.
    rings = std::max(rings, 2);
    segments = std::max(segments, 3);
    const auto first = static_cast<std::uint32_t>(vertices.size());
    for (int ring = 0; ring <= rings; ++ring) {
        const float polar = pi * static_cast<float>(ring) / static_cast<float>(rings);
        for (int s = 0; s <= segments; ++s) {
            const float angle = 2.0f * pi * static_cast<float>(s) / static_cast<float>(segments);
            const Vector3 out(std::sin(polar) * std::cos(angle), std::cos(polar),
                              std::sin(polar) * std::sin(angle));
            Vertex(place, out * radius, out);
        }
    }
    const auto row = static_cast<std::uint32_t>(segments + 1);
    for (int ring = 0; ring < rings; ++ring) {
        for (int s = 0; s < segments; ++s) {
            const std::uint32_t a = first + ring * row + s, b = a + row;
            // All of a pole's row lies on one point, so the triangle with two corners there is
            // left out at each end. The default 8 rings and 12 segments give 117 vertices and 168
            // triangles.
            if (ring > 0) Triangle(a, b, a + 1);
            if (ring < rings - 1) Triangle(a + 1, b, b + 1);
        }
    }
    return *this;
}

ShapeBuilder& ShapeBuilder::Capsule(Vector3 centre, float radius, float height, Vector3 euler) {
    const Placement place = Place(centre, euler);
    // Radius 0.12 and height 0.84 give 0.3. A height under twice the radius gives 0, which leaves
    // a sphere of that radius, taller than asked.
    const float half = std::max(height * 0.5f - radius, 0.0f);  // from the middle to a cap's centre
    constexpr int rings = 4, segments = 12;                     // rings per cap, and round it
    const auto first = static_cast<std::uint32_t>(vertices.size());
    for (int ring = 0; ring <= 2 * rings + 1; ++ring) {
        // The upper cap's rings, then the lower one's, the last of one and the first of the other on the
        // equator at either end of the straight part.
        const bool upper = ring <= rings;
        // The rings run 0 to 9 but the angle steps 0 to 8: rings 4 and 5 both take step 4, the
        // equator, one raised by half and the other lowered. The band between them is the straight
        // side.
        const int k = upper ? ring : ring - 1;
        const float polar = 0.5f * pi * static_cast<float>(k) / static_cast<float>(rings);
        for (int s = 0; s <= segments; ++s) {
            const float angle = 2.0f * pi * static_cast<float>(s) / static_cast<float>(segments);
            const Vector3 out(std::sin(polar) * std::cos(angle), std::cos(polar),
                              std::sin(polar) * std::sin(angle));
            Vertex(place, out * radius + Vector3(0.0f, upper ? half : -half, 0.0f), out);
        }
    }
    const auto row = static_cast<std::uint32_t>(segments + 1);
    for (int ring = 0; ring <= 2 * rings; ++ring) {
        for (int s = 0; s < segments; ++s) {
            const std::uint32_t a = first + ring * row + s, b = a + row;
            if (ring > 0) Triangle(a, b, a + 1);
            if (ring < 2 * rings) Triangle(a + 1, b, b + 1);
        }
    }
    return *this;
}

ShapeBuilder& ShapeBuilder::TaperedBox(Vector3 base, Vector2 bottom, Vector2 top, float height,
                                       Vector3 euler) {
    const Placement place = Place(base, euler);
    // These are half sizes, and the y of each Vector2 is the depth along z. A box wider at the top
    // works too: bottom 0.2 and top 0.24 give b.x - t.x = -0.02, which tips the side normals
    // slightly downwards.
    const Vector2 b = bottom * 0.5f, t = top * 0.5f;
    auto low = [&](float sx, float sz) { return Vector3(sx * b.x, 0.0f, sz * b.y); };
    auto high = [&](float sx, float sz) { return Vector3(sx * t.x, height, sz * t.y); };
    Quad(place, low(-1, -1), low(1, -1), low(1, 1), low(-1, 1), Vector3(0.0f, -1.0f, 0.0f));
    Quad(place, high(-1, -1), high(1, -1), high(1, 1), high(-1, 1), Vector3(0.0f, 1.0f, 0.0f));
    // Each side's normal leans by how far its top edge stands in from its bottom one.
    Quad(place, low(-1, -1), low(1, -1), high(1, -1), high(-1, -1),
         Math::Normalize(Vector3(0.0f, b.y - t.y, -height)));
    Quad(place, low(-1, 1), low(1, 1), high(1, 1), high(-1, 1),
         Math::Normalize(Vector3(0.0f, b.y - t.y, height)));
    Quad(place, low(-1, -1), low(-1, 1), high(-1, 1), high(-1, -1),
         Math::Normalize(Vector3(-height, b.x - t.x, 0.0f)));
    Quad(place, low(1, -1), low(1, 1), high(1, 1), high(1, -1),
         Math::Normalize(Vector3(height, b.x - t.x, 0.0f)));
    return *this;
}

ShapeBuilder& ShapeBuilder::Frame(Vector3 base, Vector2 size, float width, float height) {
    // Box wants a centre, so the frame is lifted by half its height to lie on base.
    const float y = base.y + 0.5f * height;
    const Vector2 h = size * 0.5f;
    Box(Vector3(base.x, y, base.z - h.y + 0.5f * width), Vector3(size.x, height, width));
    Box(Vector3(base.x, y, base.z + h.y - 0.5f * width), Vector3(size.x, height, width));
    // The x sides run the full length and these fill in between, so no corner is covered twice.
    // Size 4 by 3 with width 0.5 gives x sides 4 long at z -1.25 and 1.25, and z sides 2 long at x
    // -1.75 and 1.75.
    Box(Vector3(base.x - h.x + 0.5f * width, y, base.z), Vector3(width, height, size.y - 2.0f * width));
    Box(Vector3(base.x + h.x - 0.5f * width, y, base.z), Vector3(width, height, size.y - 2.0f * width));
    return *this;
}

ShapeBuilder& ShapeBuilder::Tiles(Vector2 min, Vector2 max, Vector2 tile, float height, bool stripes,
                                  bool odd, Vector2 origin) {
    // Both tile sizes must be positive, even for stripes, which use only tile.x; otherwise nothing
    // is added.
    if (tile.x <= 0.0f || tile.y <= 0.0f || max.x <= min.x || max.y <= min.y) return *this;
    const Placement flat;
    // Rounding outwards takes in tiles that the rect only partly covers, and they are clipped
    // below. From -1.5 to 2.5 with tile 1 and origin 0, i runs -2 to 2 and the first tile is cut
    // to -1.5 to -1.
    const int firstX = static_cast<int>(std::floor((min.x - origin.x) / tile.x));
    const int lastX = static_cast<int>(std::ceil((max.x - origin.x) / tile.x));
    const int firstZ = stripes ? 0 : static_cast<int>(std::floor((min.y - origin.y) / tile.y));
    const int lastZ = stripes ? 1 : static_cast<int>(std::ceil((max.y - origin.y) / tile.y));
    for (int i = firstX; i < lastX; ++i) {
        for (int j = firstZ; j < lastZ; ++j) {
            // The bit test also holds for negative numbers: -1 & 1 is 1, whereas -1 % 2 is -1 and
            // would break the pattern left of the origin.
            if (((stripes ? i : i + j) & 1) != (odd ? 1 : 0)) continue;
            const float x0 = std::max(min.x, origin.x + tile.x * static_cast<float>(i));
            const float x1 = std::min(max.x, origin.x + tile.x * static_cast<float>(i + 1));
            const float z0 = stripes ? min.y : std::max(min.y, origin.y + tile.y * static_cast<float>(j));
            const float z1 = stripes ? max.y : std::min(max.y, origin.y + tile.y * static_cast<float>(j + 1));
            if (x1 <= x0 || z1 <= z0) continue;
            Quad(flat, Vector3(x0, height, z0), Vector3(x1, height, z0), Vector3(x1, height, z1),
                 Vector3(x0, height, z1), Vector3(0.0f, 1.0f, 0.0f));
        }
    }
    return *this;
}

ShapeBuilder& ShapeBuilder::Roof(Vector3 base, Vector3 size, Vector3 euler) {
    const Placement place = Place(base, euler);
    const float hx = size.x * 0.5f, hz = size.z * 0.5f, top = size.y;
    const Vector3 left(-hx, 0.0f, 0.0f), ridge(0.0f, top, 0.0f), right(hx, 0.0f, 0.0f);
    const Vector3 front(0.0f, 0.0f, -hz), back(0.0f, 0.0f, hz);
    // The normal (-top, hx) is perpendicular to the slope (hx, top): a roof 4 wide and 1.5 high
    // slopes along (2, 1.5) and faces (-1.5, 2). The other side mirrors it.
    Quad(place, left + front, ridge + front, ridge + back, left + back,
         Math::Normalize(Vector3(-top, hx, 0.0f)));
    Quad(place, right + front, ridge + front, ridge + back, right + back,
         Math::Normalize(Vector3(top, hx, 0.0f)));
    Quad(place, left + front, right + front, right + back, left + back, Vector3(0.0f, -1.0f, 0.0f));
    for (const Vector3& end : {front, back}) {
        const Vector3 normal(0.0f, 0.0f, end.z < 0.0f ? -1.0f : 1.0f);
        // C++ does not fix the order in which these three arguments are evaluated, so the index
        // numbers may vary; each still refers to its own corner, and Triangle sets the winding.
        Triangle(Vertex(place, left + end, normal), Vertex(place, ridge + end, normal),
                 Vertex(place, right + end, normal));
    }
    return *this;
}

// Leaves the builder as it was, so it can take more parts and build again; each call makes a
// separate mesh.
std::shared_ptr<Mesh> ShapeBuilder::Build(const std::string& name) const {
    auto mesh = std::make_shared<Mesh>(name);
    mesh->SetVertices(vertices);
    mesh->SetTriangles(triangles);
    mesh->SetNormals(normals);
    if (painted) mesh->SetColors(colours);
    return mesh;
}

std::shared_ptr<Mesh> ShapeBuilder::Shared(const std::string& key,
                                           const std::function<ShapeBuilder()>& make) {
    static std::map<std::string, std::shared_ptr<Mesh>> built;
    // A new key makes an empty slot, which the line below fills. If make throws, the slot stays
    // null and the next call tries again.
    std::shared_ptr<Mesh>& mesh = built[key];
    // On a key already filled, make is not called and its result could not matter, so the key must
    // tell apart everything that changes the shape or its colours. The map keeps its own
    // reference, so a mesh outlives the objects that show it.
    if (!mesh) mesh = make().Build(key);
    return mesh;
}
