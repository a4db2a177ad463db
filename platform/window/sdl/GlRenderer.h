#pragma once
#include <memory>
#include <string>

#include "platform/window/DrawList.h"

// Draws a DrawList with OpenGL 3.3 core: solids lit by a white sky light and one directional light,
// smooth by their meshes' normals (flat faces without), grounds darkened with depth; then the interface
// (world-space elements in the scene, screen-space ones over it: rounded buttons on their lips, texts
// over a soft shadow). Needs a current context for its whole life. Texts are rasterised with SDL2_ttf
// from one font file and cached as textures.
class GlRenderer {
public:
    // nullptr (logged) when the shaders do not build or the font does not open.
    static std::unique_ptr<GlRenderer> Create(const std::string& fontPath);
    ~GlRenderer();
    GlRenderer(const GlRenderer&) = delete;
    GlRenderer& operator=(const GlRenderer&) = delete;

    void Render(const DrawList& list, int width, int height);

private:
    struct State;
    explicit GlRenderer(std::unique_ptr<State> state);
    std::unique_ptr<State> state;
};
