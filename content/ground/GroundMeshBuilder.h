#pragma once
#include <memory>
#include <string>

#include "platform/mesh/Mesh.h"

// What a dig area's ground looks like: a box whose top face is a grid at local height 0 spanning
// [-halfExtentX, halfExtentX] x [-halfExtentZ, halfExtentZ], with walls and a floor down to -depth.
struct GroundMeshSettings {
    std::string name = "Ground";
    int cellsX = 99;           // grid cells along x; cellsX + 1 vertices per row (99: 10,000 on the top)
    int cellsZ = 99;           // grid cells along z
    float halfExtentX = 5.0f;  // metres
    float halfExtentZ = 5.0f;  // metres
    float depth = 2.0f;        // how far the walls reach down; 0 or less gives the top grid alone
};

// The one source of ground geometry for the game, its tests and its benchmarks.
//
// Vertex order: the top grid first, row by row (index = z * (cellsX + 1) + x, from -x/-z), then four
// vertices per wall and four for the floor. Walls and floor have their own vertices, so the top's normals
// stay its own and the digging never pulls a wall along. The mesh is marked dynamic.
class GroundMeshBuilder {
public:
    GroundMeshBuilder() = delete;

    // Cells below 1 are taken as 1, extents below 0.01 m as 0.01 m (logged).
    static std::shared_ptr<Mesh> Build(const GroundMeshSettings& settings);

    static int TopVertexCount(const GroundMeshSettings& settings);
};
