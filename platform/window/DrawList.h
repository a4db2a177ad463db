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

    // A lit solid of one colour. Mesh: the filter's mesh under model, shaded by its normals (flat faces
    // where it has none). Box, Sphere, Capsule: a unit primitive (cube of side 1, sphere of radius 0.5,
    // capsule of radius 0.5 and height 2 along y) under model: the shape of a solid collider whose object
    // shows no mesh at or below it, in the colour of the renderer on it or above it, else in its layer's
    // stand-in colour, so a scene without art still shows its things.
    struct Solid {
        Shape shape = Shape::Mesh;
        std::shared_ptr<const Mesh> mesh;
        glm::mat4 model{1.0f};
        Color color;
        // Share of the colour lost per metre below the mesh's own y = 0 (a ground's top), so dug holes
        // darken with depth; from the material's Material::depthShadeProperty, 0 without it.
        float depthShade = 0.0f;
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
        // Images: corners rounded by this many pixels, or units of a world canvas's plane (buttons, and
        // images that name a sprite, which stand in for its art); 0 square.
        float cornerRadius = 0.0f;
        // A button's own image: it stands this far proud (pixels, or plane units) on a darker lip, or sits
        // down on it while pressed. 0 for everything else and for a button that cannot be pressed (greyed).
        float raise = 0.0f;
        bool pressed = false;  // the button under a finger that is down
        bool greyed = false;   // on or under a button that is not interactable: drawn grey
    };

    // A RenderImage's camera: its view of the solids within its far plane, drawn into screenRect over
    // its clear colour, after (over) every element.
    struct View {
        Rect screenRect;
        glm::mat4 view{1.0f};
        glm::mat4 projection{1.0f};
        Vector3 cameraPosition{0.0f};
        float farClipPlane = 0.0f;
        Color clearColor;
        std::vector<Solid> solids;
        std::string name;  // the image's object's
    };

    bool hasCamera = false;
    Color clearColor{0.53f, 0.76f, 0.92f};  // the main camera's background: the sky
    glm::mat4 view{1.0f};
    glm::mat4 projection{1.0f};
    Vector3 cameraPosition{0.0f};
    std::vector<Solid> solids;  // opaque first, then the blended ones in the order found
    // World-space elements first, then screen-space ones bottom to top. World-space texts face the
    // camera, centred where their rect lies, so labels read from any side; images stay in their plane.
    std::vector<Element> elements;
    std::vector<View> views;

    // The colour of a stand-in or of a mesh without a renderer: one of a few colours by layer.
    static Color StandInColor(int layer);
    // What a material shows: its colour, or for one never given a colour a muted placeholder picked by
    // its name (never the stand-ins' orange nor the sky's blue), with the material's alpha.
    static Color MaterialColor(const Material& material);

    // The look of a greyed (not interactable) element's colour: its grey, dimmed, alpha kept.
    static Color Greyed(Color color);

    // Reads the active scene's cameras, mesh filters with their renderers, solid colliders and canvases
    // (and in developer builds the developer drawings, after the scene).
    static DrawList Collect(int screenWidth, int screenHeight);

#ifdef DIGSITE_DEVELOPER_BUILD
    // The developer drawings of the running Engine as solids: shapes as they are, lines and wire shapes
    // as thin bars.
    static void AddDeveloperDrawings(std::vector<Solid>& solids);
    static constexpr float developerLineWidth = 0.04f;  // metres
#endif
};
