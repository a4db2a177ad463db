#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/math/Color.h"
#include "platform/math/Math.h"
#include "platform/ui/Rect.h"

class Mesh;
struct Material;

// What one frame shows, read from the running Engine without touching it: a window renderer draws it,
// tests read it. Nothing here knows about OpenGL.
struct DrawList {
    enum class Shape { Mesh, Box, Sphere, Capsule };

    // A lit, flat-coloured solid. Mesh: the filter's mesh under model. Box, Sphere, Capsule: a unit
    // primitive (cube of side 1, sphere of radius 0.5, capsule of radius 0.5 and height 2 along y) under
    // model: the shape of a solid collider whose object shows no mesh, in the colour of the renderer on
    // it or above it, else in its layer's stand-in colour, so a scene without art still shows its things.
    struct Solid {
        Shape shape = Shape::Mesh;
        std::shared_ptr<const Mesh> mesh;
        glm::mat4 model{1.0f};
        Color color;
    };

    // An interface element. On a screen-space canvas its rect is in screen pixels; on a world-space one
    // its corners are in the world (bottom left, bottom right, top right, top left).
    struct Element {
        enum class Kind { Image, Text };
        Kind kind = Kind::Image;
        bool worldSpace = false;
        Rect screenRect;
        std::array<Vector3, 4> worldCorners{};
        Color color;              // canvas-group alpha already multiplied in
        float fillAmount = 1.0f;  // images: share shown from the left, 0..1
        std::string text;
        float fontSize = 0.0f;  // texts: glyph height in screen pixels, or in world units on a world canvas
        std::string name;       // the object's, for logs and checks
    };

    bool hasCamera = false;
    glm::mat4 view{1.0f};
    glm::mat4 projection{1.0f};
    Vector3 cameraPosition{0.0f};
    std::vector<Solid> solids;      // opaque first, then the blended ones in the order found
    std::vector<Element> elements;  // world-space elements first, then screen-space bottom to top

    // The colour of a stand-in or of a mesh without a renderer: one of a few colours by layer.
    static Color StandInColor(int layer);
    // What a material shows: its colour, or for one never given a colour a muted placeholder picked by
    // its name (never the stand-ins' orange nor the sky's blue), with the material's alpha.
    static Color MaterialColor(const Material& material);

    // Reads the active scene's cameras, mesh filters with their renderers, solid colliders and canvases.
    static DrawList Collect(int screenWidth, int screenHeight);
};
