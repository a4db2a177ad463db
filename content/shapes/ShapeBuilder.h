#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/math/Color.h"
#include "platform/math/Math.h"

class Mesh;

// Builds one mesh out of simple parts: boxes, cylinders, cones, spheres, capsules and gable roofs, each
// placed by its centre (cylinders, cones and roofs: the middle of their base) and turned by Euler degrees
// in the mesh's own space. Flat faces get their own vertices and face normals, round sides smooth
// normals, every triangle wound with its front outwards, so the window shades each part as what it is.
// Parts after Paint(colour) carry that colour in their vertices: a thing of several colours is one mesh
// (and one draw), shown under a white material. Without Paint the mesh has no colours and shows its
// material's, which game code may change (items).
class ShapeBuilder {
public:
    // The colour of the parts added from now on (opaque; the material's alpha is the thing's).
    ShapeBuilder& Paint(Color colour);

    ShapeBuilder& Box(Vector3 centre, Vector3 size, Vector3 euler = Vector3(0.0f));
    // Upright along y from base, radius round, height tall; segments round the side (at least 3).
    ShapeBuilder& Cylinder(Vector3 base, float radius, float height, Vector3 euler = Vector3(0.0f),
                           int segments = 16);
    // A cylinder whose top radius differs from its bottom one; a top radius of 0 is a cone.
    ShapeBuilder& Cone(Vector3 base, float bottomRadius, float topRadius, float height,
                       Vector3 euler = Vector3(0.0f), int segments = 16);
    ShapeBuilder& Sphere(Vector3 centre, float radius, int rings = 8, int segments = 12);
    // Upright along y, height from end to end (at least 2 x radius).
    ShapeBuilder& Capsule(Vector3 centre, float radius, float height, Vector3 euler = Vector3(0.0f));
    // A box on base whose bottom is bottom (x, z) and top is top (x, z), height tall: ingots, hoppers.
    ShapeBuilder& TaperedBox(Vector3 base, Vector2 bottom, Vector2 top, float height,
                             Vector3 euler = Vector3(0.0f));
    // A flat square ring lying on base: outer size (x, z), its sides width wide and height tall; the
    // marks on the floor round areas and grounds.
    ShapeBuilder& Frame(Vector3 base, Vector2 size, float width, float height);
    // Flat tiles facing up at y = height over the rect min..max (x, z): the odd (or the even) tiles of a
    // checker of tile size, or with stripes the odd (even) bands of tile.x along z; bands and tiles are
    // counted from origin, so rects that meet continue one pattern. Paving and mown grass: paint the
    // even ones in one colour and the odd ones in another, and every spot is drawn once.
    ShapeBuilder& Tiles(Vector2 min, Vector2 max, Vector2 tile, float height, bool stripes, bool odd = true,
                        Vector2 origin = Vector2(0.0f));
    // A gable roof on base: size.x wide at the eaves, size.y from the eaves to the ridge, the ridge along z.
    ShapeBuilder& Roof(Vector3 base, Vector3 size, Vector3 euler = Vector3(0.0f));

    bool empty() const { return triangles.empty(); }
    std::shared_ptr<Mesh> Build(const std::string& name) const;

    // One mesh per key for the whole run, built on first use: copies of a thing share it, so the window
    // draws them together. Nothing may edit a shared mesh in place (MeshFilter::mesh() makes a copy).
    static std::shared_ptr<Mesh> Shared(const std::string& key, const std::function<ShapeBuilder()>& make);

private:
    struct Placement {
        Vector3 at{0.0f};
        Quaternion turn = Math::identity;
    };
    static Placement Place(Vector3 at, Vector3 euler);
    std::uint32_t Vertex(const Placement& place, Vector3 position, Vector3 normal);
    // A triangle of three added vertices, turned so its front faces the way their normals point.
    void Triangle(std::uint32_t a, std::uint32_t b, std::uint32_t c);
    void Quad(const Placement& place, Vector3 a, Vector3 b, Vector3 c, Vector3 d, Vector3 normal);
    void Ring(const Placement& place, float bottomRadius, float topRadius, float height, int segments);

    std::vector<Vector3> vertices;
    std::vector<Vector3> normals;
    std::vector<Color> colours;
    std::vector<std::uint32_t> triangles;
    Color paint = Color::White();
    bool painted = false;
};
