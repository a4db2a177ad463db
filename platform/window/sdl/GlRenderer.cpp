#include "platform/window/sdl/GlRenderer.h"

#define GL_GLEXT_PROTOTYPES 1
#include <GL/gl.h>
#include <GL/glext.h>
#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <numbers>
#include <unordered_map>
#include <vector>

#include "platform/log/Log.h"
#include "platform/mesh/Mesh.h"

namespace {

// Lit per vertex (a software renderer pays per pixel, and content meshes are fine-grained where they
// are round): the light is white, so a face shows its colour times one factor (what the screenshot test
// relies on): a sky term that favours faces turned up, and one directional light. Both sides are lit,
// since a ground's walls are seen from inside a dug hole.
constexpr const char* solidVertexShader = R"(#version 330 core
layout(location = 0) in vec3 position;
layout(location = 1) in mat4 model;  // per instance, locations 1 to 4
layout(location = 5) in vec4 instanceColor;
layout(location = 6) in vec3 normal;
layout(location = 7) in vec4 instanceShade;  // x: share of the colour lost per metre below y = 0
layout(location = 8) in vec4 vertexColor;    // (1, 1, 1, 1) for a mesh without colours
uniform mat4 viewProjection;
uniform vec3 lightDirection;
out float frontLight;
out float backLight;
flat out vec4 color;
float Light(vec3 n) {
    return 0.40 + 0.08 * (1.0 + n.y) + 0.5 * max(dot(n, -lightDirection), 0.0);
}
void main() {
    vec4 world = model * vec4(position, 1.0);
    // Content scales its parts evenly (stand-in boxes keep their faces' axes), so the model's own
    // rotation turns the normals.
    vec3 n = mat3(model) * normal;
    float length2 = dot(n, n);
    n = length2 > 1e-12 ? n * inversesqrt(length2) : vec3(0.0, 1.0, 0.0);
    float depth = 1.0 - min(max(-position.y, 0.0) * instanceShade.x, 0.6);
    frontLight = Light(n) * depth;
    backLight = Light(-n) * depth;
    color = instanceColor * vertexColor;
    gl_Position = viewProjection * world;
}
)";

constexpr const char* solidFragmentShader = R"(#version 330 core
in float frontLight;
in float backLight;
flat in vec4 color;
out vec4 fragment;
void main() {
    fragment = vec4(color.rgb * (gl_FrontFacing ? frontLight : backLight), color.a);
}
)";

// Interface quads: a texture (white for images, the glyphs for texts) times the colour, with corners
// rounded by radius pixels of a rect of halfSize round local (0, 0).
constexpr const char* quadVertexShader = R"(#version 330 core
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec2 local;
uniform mat4 transform;
out vec2 textureUv;
out vec2 localPosition;
void main() {
    textureUv = uv;
    localPosition = local;
    gl_Position = transform * vec4(position, 1.0);
}
)";

constexpr const char* quadFragmentShader = R"(#version 330 core
in vec2 textureUv;
in vec2 localPosition;
uniform sampler2D image;
uniform vec4 color;
uniform vec2 halfSize;
uniform float radius;
out vec4 fragment;
void main() {
    vec4 shaded = texture(image, textureUv) * color;
    if (radius > 0.0) {
        vec2 q = abs(localPosition) - halfSize + radius;
        float outside = length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - radius;
        shaded.a *= clamp(0.5 - outside, 0.0, 1.0);
    }
    fragment = shaded;
}
)";

GLuint Compile(GLenum kind, const char* source) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char info[1024] = {};
        glGetShaderInfoLog(shader, sizeof info, nullptr, info);
        Log::Error(std::string("Window: shader did not compile: ") + info);
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

GLuint Link(const char* vertexSource, const char* fragmentSource) {
    const GLuint vertex = Compile(GL_VERTEX_SHADER, vertexSource);
    const GLuint fragment = Compile(GL_FRAGMENT_SHADER, fragmentSource);
    if (!vertex || !fragment) return 0;
    const GLuint program = glCreateProgram();
    glAttachShader(program, vertex);
    glAttachShader(program, fragment);
    glLinkProgram(program);
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint ok = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (!ok) {
        char info[1024] = {};
        glGetProgramInfoLog(program, sizeof info, nullptr, info);
        Log::Error(std::string("Window: shaders did not link: ") + info);
        glDeleteProgram(program);
        return 0;
    }
    return program;
}

static_assert(sizeof(Color) == 4 * sizeof(float), "vertex colours go up as four floats");

// Area-weighted face normals summed at each vertex.
std::vector<Vector3> SmoothNormals(const std::vector<Vector3>& vertices,
                                   const std::vector<std::uint32_t>& triangles) {
    std::vector<Vector3> normals(vertices.size(), Vector3(0.0f));
    for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
        const std::uint32_t a = triangles[i], b = triangles[i + 1], c = triangles[i + 2];
        const Vector3 face = glm::cross(vertices[b] - vertices[a], vertices[c] - vertices[a]);
        normals[a] += face;
        normals[b] += face;
        normals[c] += face;
    }
    for (Vector3& normal : normals) {
        const float length = glm::length(normal);
        normal = length > 1e-12f ? normal / length : Vector3(0.0f, 1.0f, 0.0f);
    }
    return normals;
}

// One drawn copy of a mesh: where it stands, its colour and its depth shading.
struct Instance {
    glm::mat4 model{1.0f};
    glm::vec4 color{1.0f};
    glm::vec4 shade{0.0f};
};

// Vertex positions, normals and triangles on the GPU.
struct GpuMesh {
    GLuint vao = 0;
    GLuint vertexBuffer = 0;
    GLuint normalBuffer = 0;
    GLuint colorBuffer = 0;
    GLuint indexBuffer = 0;
    GLsizei indexCount = 0;
    std::size_t vertexCount = 0;
    bool hasColors = false;
    std::uint64_t revision = ~0ull;
    std::uint64_t topology = ~0ull;
    std::weak_ptr<const Mesh> source;

    void Release() {
        glDeleteBuffers(1, &vertexBuffer);
        glDeleteBuffers(1, &normalBuffer);
        glDeleteBuffers(1, &colorBuffer);
        glDeleteBuffers(1, &indexBuffer);
        glDeleteVertexArrays(1, &vao);
        vao = vertexBuffer = normalBuffer = colorBuffer = indexBuffer = 0;
    }

    // normals: one per vertex, or none (computed here); colours: one per vertex, or none (white).
    void Upload(const std::vector<Vector3>& vertices, const std::vector<Vector3>& normals,
                const std::vector<Color>& colors, const std::vector<std::uint32_t>& triangles, bool dynamic) {
        if (!vao) {
            glGenVertexArrays(1, &vao);
            glGenBuffers(1, &vertexBuffer);
            glGenBuffers(1, &normalBuffer);
            glGenBuffers(1, &colorBuffer);
            glGenBuffers(1, &indexBuffer);
            glBindVertexArray(vao);
            glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
            glEnableVertexAttribArray(0);
            glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vector3), nullptr);
            glBindBuffer(GL_ARRAY_BUFFER, normalBuffer);
            glVertexAttribPointer(6, 3, GL_FLOAT, GL_FALSE, sizeof(Vector3), nullptr);
            glBindBuffer(GL_ARRAY_BUFFER, colorBuffer);
            glVertexAttribPointer(8, 4, GL_FLOAT, GL_FALSE, sizeof(Color), nullptr);
            glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
        }
        glBindVertexArray(vao);
        // A mesh without normals gets smooth ones here, as Mesh::RecalculateNormals would give it.
        std::vector<Vector3> computed;
        if (normals.size() != vertices.size()) computed = SmoothNormals(vertices, triangles);
        const std::vector<Vector3>& shading = computed.empty() ? normals : computed;

        const auto bytes = static_cast<GLsizeiptr>(vertices.size() * sizeof(Vector3));
        const bool withColors = colors.size() == vertices.size() && !colors.empty();
        const bool sameShape = vertices.size() == vertexCount && !triangles.empty() && indexCount > 0 &&
                               static_cast<std::size_t>(indexCount) == triangles.size() &&
                               withColors == hasColors;
        const GLenum usage = dynamic ? GL_DYNAMIC_DRAW : GL_STATIC_DRAW;
        glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
        if (sameShape)
            glBufferSubData(GL_ARRAY_BUFFER, 0, bytes, vertices.data());
        else
            glBufferData(GL_ARRAY_BUFFER, bytes, vertices.data(), usage);
        glBindBuffer(GL_ARRAY_BUFFER, normalBuffer);
        if (sameShape)
            glBufferSubData(GL_ARRAY_BUFFER, 0, bytes, shading.data());
        else
            glBufferData(GL_ARRAY_BUFFER, bytes, shading.data(), usage);
        glEnableVertexAttribArray(6);
        if (withColors) {
            const auto colorBytes = static_cast<GLsizeiptr>(colors.size() * sizeof(Color));
            glBindBuffer(GL_ARRAY_BUFFER, colorBuffer);
            if (sameShape)
                glBufferSubData(GL_ARRAY_BUFFER, 0, colorBytes, colors.data());
            else
                glBufferData(GL_ARRAY_BUFFER, colorBytes, colors.data(), usage);
            glEnableVertexAttribArray(8);
        } else {
            glDisableVertexAttribArray(8);  // the generic white is read instead
        }
        if (!sameShape) {
            glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                         static_cast<GLsizeiptr>(triangles.size() * sizeof(std::uint32_t)), triangles.data(),
                         GL_STATIC_DRAW);
        }
        hasColors = withColors;
        vertexCount = vertices.size();
        indexCount = static_cast<GLsizei>(triangles.size());
    }

    // count instances from the bound instance buffer, starting at instance first.
    void DrawInstances(GLuint instanceBuffer, std::size_t first, GLsizei count) const {
        glBindVertexArray(vao);
        glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer);
        const auto stride = static_cast<GLsizei>(sizeof(Instance));
        const std::size_t base = first * sizeof(Instance);
        for (GLuint column = 0; column < 4; ++column) {
            glEnableVertexAttribArray(1 + column);
            glVertexAttribPointer(1 + column, 4, GL_FLOAT, GL_FALSE, stride,
                                  reinterpret_cast<const void*>(base + column * sizeof(glm::vec4)));
            glVertexAttribDivisor(1 + column, 1);
        }
        glEnableVertexAttribArray(5);
        glVertexAttribPointer(5, 4, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<const void*>(base + offsetof(Instance, color)));
        glVertexAttribDivisor(5, 1);
        glEnableVertexAttribArray(7);
        glVertexAttribPointer(7, 4, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<const void*>(base + offsetof(Instance, shade)));
        glVertexAttribDivisor(7, 1);
        glDrawElementsInstanced(GL_TRIANGLES, indexCount, GL_UNSIGNED_INT, nullptr, count);
    }
};

// Geometry of a unit primitive with the normals it is shaded by.
struct PrimitiveGeometry {
    std::vector<Vector3> vertices;
    std::vector<Vector3> normals;
    std::vector<std::uint32_t> triangles;
};

void BuildCube(PrimitiveGeometry& g) {
    const float h = 0.5f;
    for (int axis = 0; axis < 3; ++axis) {
        for (float side : {-h, h}) {
            auto point = [&](float u, float w) {
                Vector3 p;
                p[axis] = side;
                p[(axis + 1) % 3] = u;
                p[(axis + 2) % 3] = w;
                return p;
            };
            Vector3 normal(0.0f);
            normal[axis] = side > 0.0f ? 1.0f : -1.0f;
            const auto base = static_cast<std::uint32_t>(g.vertices.size());
            g.vertices.insert(g.vertices.end(), {point(-h, -h), point(h, -h), point(h, h), point(-h, h)});
            g.normals.insert(g.normals.end(), 4, normal);
            g.triangles.insert(g.triangles.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
        }
    }
}

// A sphere of radius 0.5 whose upper half is lifted by lift and lower half lowered by it: lift 0 is a
// sphere, lift 0.5 the unit capsule (height 2). Normals point out of the round parts.
void BuildRound(PrimitiveGeometry& g, float lift) {
    constexpr int rings = 12, segments = 16;
    const float pi = std::numbers::pi_v<float>;
    const auto base = static_cast<std::uint32_t>(g.vertices.size());
    for (int ring = 0; ring <= rings; ++ring) {
        const float polar = pi * static_cast<float>(ring) / rings;
        const float y = 0.5f * std::cos(polar);
        const float r = 0.5f * std::sin(polar);
        for (int s = 0; s <= segments; ++s) {
            const float angle = 2.0f * pi * static_cast<float>(s) / segments;
            const Vector3 round(r * std::cos(angle), y, r * std::sin(angle));
            g.vertices.emplace_back(round.x, y + (ring <= rings / 2 ? lift : -lift), round.z);
            g.normals.push_back(round * 2.0f);
        }
    }
    for (int ring = 0; ring < rings; ++ring) {
        for (int s = 0; s < segments; ++s) {
            const std::uint32_t a = base + ring * (segments + 1) + s, b = a + segments + 1;
            g.triangles.insert(g.triangles.end(), {a, b, a + 1, a + 1, b, b + 1});
        }
    }
}

// The game's winding: (b - a) x (c - a) points out of a triangle's front. The primitives are convex
// round the origin, so out is away from it.
void WindOutwards(PrimitiveGeometry& g) {
    const auto& v = g.vertices;
    auto& t = g.triangles;
    for (std::size_t i = 0; i + 2 < t.size(); i += 3) {
        const Vector3 a = v[t[i]], b = v[t[i + 1]], c = v[t[i + 2]];
        if (glm::dot(glm::cross(b - a, c - a), a + b + c) < 0.0f) std::swap(t[i + 1], t[i + 2]);
    }
}

struct TextTexture {
    GLuint texture = 0;
    int width = 0;
    int height = 0;
    std::uint64_t lastUsed = 0;
};

constexpr int quadFloats = 7;     // position, texture uv, position in the rect round its centre
constexpr float textLead = 1.5f;  // metres a world text is tested nearer the camera than it stands

}  // namespace

struct GlRenderer::State {
    GLuint solidProgram = 0;
    GLuint quadProgram = 0;
    GLint solidViewProjection = -1, solidLight = -1;
    GLuint instanceBuffer = 0;
    std::size_t instanceCapacity = 0;
    std::vector<Instance> instances;
    std::vector<std::size_t> order;
    // Copies of one geometry side by side in order, and how near the nearest of them is.
    struct Group {
        std::size_t first = 0, end = 0;
        float nearest = 0.0f;
    };
    std::vector<Group> groups;
    GLint quadTransform = -1, quadColor = -1, quadHalfSize = -1, quadRadius = -1;
    GLuint quadVao = 0, quadBuffer = 0;
    GLuint whiteTexture = 0;
    GpuMesh cube, sphere, capsule;
    std::unordered_map<const Mesh*, GpuMesh> meshes;
    std::map<int, TTF_Font*> fonts;  // by pixel size
    std::map<std::pair<std::string, int>, TextTexture> texts;
    std::string fontPath;
    std::uint64_t frame = 0;
    Vector3 camera{0.0f};
    Vector3 cameraRight{1.0f, 0.0f, 0.0f};
    Vector3 cameraUp{0.0f, 1.0f, 0.0f};

    ~State() {
        for (auto& [mesh, gpu] : meshes) gpu.Release();
        cube.Release();
        sphere.Release();
        capsule.Release();
        for (auto& [key, text] : texts) glDeleteTextures(1, &text.texture);
        glDeleteTextures(1, &whiteTexture);
        glDeleteBuffers(1, &quadBuffer);
        glDeleteBuffers(1, &instanceBuffer);
        glDeleteVertexArrays(1, &quadVao);
        glDeleteProgram(solidProgram);
        glDeleteProgram(quadProgram);
        for (auto& [size, font] : fonts) TTF_CloseFont(font);
        if (TTF_WasInit()) TTF_Quit();
    }

    TTF_Font* Font(int pixels) {
        auto found = fonts.find(pixels);
        if (found != fonts.end()) return found->second;
        TTF_Font* font = TTF_OpenFont(fontPath.c_str(), pixels);
        if (!font) Log::Error("Window: font " + fontPath + " did not open: " + TTF_GetError());
        fonts[pixels] = font;
        return font;
    }

    const TextTexture* Text(const std::string& text, int pixels) {
        auto key = std::make_pair(text, pixels);
        auto found = texts.find(key);
        if (found != texts.end()) {
            found->second.lastUsed = frame;
            return &found->second;
        }
        TTF_Font* font = Font(pixels);
        if (!font) return nullptr;
        // A text of several lines is drawn as its lines, one below the other (wrap width 0: only at breaks).
        const SDL_Color white{255, 255, 255, 255};
        SDL_Surface* rendered = text.find('\n') == std::string::npos
                                    ? TTF_RenderUTF8_Blended(font, text.c_str(), white)
                                    : TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), white, 0);
        if (!rendered) return nullptr;
        SDL_Surface* rgba = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ABGR8888, 0);
        SDL_FreeSurface(rendered);
        if (!rgba) return nullptr;
        TextTexture entry;
        entry.width = rgba->w;
        entry.height = rgba->h;
        entry.lastUsed = frame;
        glGenTextures(1, &entry.texture);
        glBindTexture(GL_TEXTURE_2D, entry.texture);
        glPixelStorei(GL_UNPACK_ROW_LENGTH, rgba->pitch / 4);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, rgba->w, rgba->h, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     rgba->pixels);
        glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        SDL_FreeSurface(rgba);
        return &texts.emplace(std::move(key), entry).first->second;
    }

    // Counters and timers change their text every frame: forget what was not drawn for a while.
    void DropStaleTexts() {
        if (frame % 120 != 0) return;
        for (auto it = texts.begin(); it != texts.end();) {
            if (frame - it->second.lastUsed < 120) {
                ++it;
                continue;
            }
            glDeleteTextures(1, &it->second.texture);
            it = texts.erase(it);
        }
    }

    GpuMesh* MeshFor(const std::shared_ptr<const Mesh>& mesh) {
        GpuMesh& gpu = meshes[mesh.get()];
        if (gpu.source.lock() != mesh) {  // a new mesh at a freed one's address
            gpu.Release();
            gpu = GpuMesh{};
            gpu.source = mesh;
        }
        if (gpu.revision != mesh->revision() || gpu.topology != mesh->topologyRevision()) {
            if (gpu.topology != mesh->topologyRevision()) gpu.indexCount = 0;  // triangles uploaded again
            gpu.Upload(mesh->vertices(), mesh->normals(), mesh->colors(), mesh->triangles(),
                       mesh->isDynamic());
            gpu.revision = mesh->revision();
            gpu.topology = mesh->topologyRevision();
        }
        return &gpu;
    }

    void DropDeadMeshes() {
        for (auto it = meshes.begin(); it != meshes.end();) {
            if (!it->second.source.expired()) {
                ++it;
                continue;
            }
            it->second.Release();
            it = meshes.erase(it);
        }
    }

    const GpuMesh& Primitive(DrawList::Shape shape) const {
        return shape == DrawList::Shape::Box ? cube : shape == DrawList::Shape::Sphere ? sphere : capsule;
    }

    // Whether two solids are drawn by one instanced call: the same primitive, or the same mesh.
    static bool SameGeometry(const DrawList::Solid& a, const DrawList::Solid& b) {
        return a.shape == b.shape && (a.shape != DrawList::Shape::Mesh || a.mesh == b.mesh);
    }

    // Opaque solids: copies of one primitive or one shared mesh in a single instanced draw (a software
    // renderer pays dearly per draw), nearest first within it, so the depth test spares the pixels
    // behind them. Blended ones after, one by one in their order, without writing depth.
    void DrawSolids(const std::vector<DrawList::Solid>& solids) {
        if (solids.empty()) return;
        order.clear();
        for (std::size_t i = 0; i < solids.size(); ++i) order.push_back(i);
        auto distance = [&](std::size_t i) {
            const DrawList::Solid& solid = solids[i];
            const Vector3 centre = solid.mesh ? solid.mesh->bounds().center : Vector3(0.0f);
            return glm::length(Vector3(solid.model * glm::vec4(centre, 1.0f)) - camera);
        };
        const auto firstBlended = std::stable_partition(
            order.begin(), order.end(), [&](std::size_t i) { return solids[i].color.a >= 1.0f; });
        std::stable_sort(order.begin(), firstBlended, [&](std::size_t a, std::size_t b) {
            const DrawList::Solid &x = solids[a], &y = solids[b];
            if (x.shape != y.shape) return x.shape < y.shape;
            if (x.mesh != y.mesh) return std::less<const Mesh*>()(x.mesh.get(), y.mesh.get());
            return distance(a) < distance(b);
        });
        instances.clear();
        instances.reserve(order.size());
        for (std::size_t i : order) {
            const DrawList::Solid& solid = solids[i];
            instances.push_back({solid.model,
                                 glm::vec4(solid.color.r, solid.color.g, solid.color.b, solid.color.a),
                                 glm::vec4(solid.depthShade, 0.0f, 0.0f, 0.0f)});
        }
        glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer);
        const auto bytes = static_cast<GLsizeiptr>(instances.size() * sizeof(Instance));
        if (instances.size() > instanceCapacity) {
            instanceCapacity = instances.size() * 2;
            glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instanceCapacity * sizeof(Instance)),
                         nullptr, GL_STREAM_DRAW);
        }
        glBufferSubData(GL_ARRAY_BUFFER, 0, bytes, instances.data());

        // The draws, nearest first, so what stands in front spares the shading of what lies behind.
        const auto opaqueCount = static_cast<std::size_t>(firstBlended - order.begin());
        groups.clear();
        for (std::size_t at = 0; at < opaqueCount;) {
            std::size_t end = at + 1;
            while (end < opaqueCount && SameGeometry(solids[order[end]], solids[order[at]])) ++end;
            groups.push_back({at, end, distance(order[at])});
            at = end;
        }
        std::stable_sort(groups.begin(), groups.end(),
                         [](const Group& a, const Group& b) { return a.nearest < b.nearest; });
        // Back faces are never seen and are culled (a floor box costs its top face only), except on a
        // ground: through a dug hole its walls are seen from inside.
        glEnable(GL_CULL_FACE);
        for (const Group& group : groups) {
            const DrawList::Solid& solid = solids[order[group.first]];
            const auto count = static_cast<GLsizei>(group.end - group.first);
            if (solid.shape != DrawList::Shape::Mesh) {
                Primitive(solid.shape).DrawInstances(instanceBuffer, group.first, count);
                continue;
            }
            // A ground is also drawn a hair nearer: where a dug hole opens onto the floor's side, which
            // lies in the plane of the ground's own wall, the ground's wall shows.
            const bool ground = solid.depthShade > 0.0f;
            if (ground) {
                glDisable(GL_CULL_FACE);
                glEnable(GL_POLYGON_OFFSET_FILL);
                glPolygonOffset(0.0f, -2.0f);
            }
            MeshFor(solid.mesh)->DrawInstances(instanceBuffer, group.first, count);
            if (ground) {
                glDisable(GL_POLYGON_OFFSET_FILL);
                glEnable(GL_CULL_FACE);
            }
        }
        glDisable(GL_CULL_FACE);
        std::size_t at = opaqueCount;
        if (at == order.size()) return;
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        glDepthMask(GL_FALSE);
        for (; at < order.size(); ++at) {
            const DrawList::Solid& solid = solids[order[at]];
            const GpuMesh& gpu =
                solid.shape == DrawList::Shape::Mesh ? *MeshFor(solid.mesh) : Primitive(solid.shape);
            gpu.DrawInstances(instanceBuffer, at, 1);
        }
        glDisable(GL_BLEND);
        glDepthMask(GL_TRUE);
    }

    // One interface quad waiting for the frame's single vertex upload.
    struct PendingQuad {
        GLuint texture = 0;
        Color color;
        bool worldSpace = false;
        bool depthTested = false;  // world-space ones
        Vector2 halfSize{0.0f};
        float radius = 0.0f;
    };
    std::vector<float> quadVertices;
    std::vector<PendingQuad> quads;
    std::size_t quadCapacity = 0;

    // locals: each corner's place in its rect round the rect's centre (pixels), for rounded corners.
    void AddQuad(const std::array<Vector3, 4>& corners, const std::array<Vector2, 4>& uvs,
                 const std::array<Vector2, 4>& locals, GLuint texture, const Color& color, bool worldSpace,
                 Vector2 halfSize = Vector2(0.0f), float radius = 0.0f) {
        for (int i = 0; i < 4; ++i)
            quadVertices.insert(quadVertices.end(), {corners[i].x, corners[i].y, corners[i].z, uvs[i].x,
                                                     uvs[i].y, locals[i].x, locals[i].y});
        quads.push_back({texture, color, worldSpace, worldSpace, halfSize, radius});
    }

    // All quads in one upload: a software renderer waits for every draw still reading a buffer that is
    // written again, so rewriting one small buffer per quad stalled the frame once per element.
    void DrawQuads(const glm::mat4& world, const glm::mat4& overlay) {
        if (quads.empty()) return;
        glBindVertexArray(quadVao);
        glBindBuffer(GL_ARRAY_BUFFER, quadBuffer);
        const auto bytes = static_cast<GLsizeiptr>(quadVertices.size() * sizeof(float));
        if (quads.size() > quadCapacity) {
            quadCapacity = quads.size() * 2;
            glBufferData(GL_ARRAY_BUFFER,
                         static_cast<GLsizeiptr>(quadCapacity * 4 * quadFloats * sizeof(float)), nullptr,
                         GL_STREAM_DRAW);
        }
        glBufferSubData(GL_ARRAY_BUFFER, 0, bytes, quadVertices.data());
        int space = -1;  // 0 screen, 1 world
        int depth = -1;  // 0 off, 1 tested
        for (std::size_t i = 0; i < quads.size(); ++i) {
            const PendingQuad& quad = quads[i];
            if (static_cast<int>(quad.worldSpace) != space) {
                space = quad.worldSpace ? 1 : 0;
                const glm::mat4& transform = quad.worldSpace ? world : overlay;
                glUniformMatrix4fv(quadTransform, 1, GL_FALSE, &transform[0][0]);
            }
            if (static_cast<int>(quad.depthTested) != depth) {
                depth = quad.depthTested ? 1 : 0;
                if (quad.depthTested)
                    glEnable(GL_DEPTH_TEST);
                else
                    glDisable(GL_DEPTH_TEST);
            }
            glUniform4f(quadColor, quad.color.r, quad.color.g, quad.color.b, quad.color.a);
            glUniform2f(quadHalfSize, quad.halfSize.x, quad.halfSize.y);
            glUniform1f(quadRadius, quad.radius);
            glBindTexture(GL_TEXTURE_2D, quad.texture);
            glDrawArrays(GL_TRIANGLE_FAN, static_cast<GLint>(i * 4), 4);
        }
        quads.clear();
        quadVertices.clear();
    }

    // A screen rect filled from the left to fill, its corners rounded against the whole rect.
    void AddScreenRect(const Rect& r, float fill, const Color& color, float radius) {
        const float right = r.xMin() + r.width * fill;
        const Vector2 half(0.5f * r.width, 0.5f * r.height);
        const Vector2 c = r.center();
        const std::array<Vector3, 4> corners{Vector3(r.xMin(), r.yMin(), 0.0f),
                                             Vector3(right, r.yMin(), 0.0f), Vector3(right, r.yMax(), 0.0f),
                                             Vector3(r.xMin(), r.yMax(), 0.0f)};
        std::array<Vector2, 4> locals;
        for (int i = 0; i < 4; ++i) locals[i] = Vector2(corners[i].x, corners[i].y) - c;
        AddQuad(corners, {Vector2(0, 0), Vector2(1, 0), Vector2(1, 1), Vector2(0, 1)}, locals, whiteTexture,
                color, false, half, std::min(radius, std::min(half.x, half.y)));
    }

    // A world-space image in its plane, filled from the left (the right edge moves in with the fill
    // amount), its corners rounded and a button on its lip as on the screen. The rounding works in
    // hundredths of a plane unit, so its soft edge stays a hair wide.
    void AddWorldImage(const DrawList::Element& element) {
        constexpr float roundingUnits = 100.0f;
        const auto& w = element.worldCorners;
        const Vector3 across = w[1] - w[0], up = w[3] - w[0];
        const float height = glm::length(up);
        const Vector2 half = 0.5f * roundingUnits * Vector2(glm::length(across), height);
        const float right = -half.x + 2.0f * half.x * element.fillAmount;
        const std::array<Vector2, 4> locals{Vector2(-half.x, -half.y), Vector2(right, -half.y),
                                            Vector2(right, half.y), Vector2(-half.x, half.y)};
        const float radius = std::min(element.cornerRadius * roundingUnits, std::min(half.x, half.y));
        const auto add = [&](Vector3 shift, const Color& color, float pull) {
            std::array<Vector3, 4> corners{w[0], w[0] + across * element.fillAmount,
                                           w[3] + across * element.fillAmount, w[3]};
            for (Vector3& corner : corners) {
                corner += shift;
                corner = camera + (corner - camera) * pull;
            }
            AddQuad(corners, {Vector2(0, 0), Vector2(1, 0), Vector2(1, 1), Vector2(0, 1)}, locals,
                    whiteTexture, color, true, half, radius);
        };
        if (element.raise <= 0.0f || height <= 1e-6f) {
            add(Vector3(0.0f), element.color, 1.0f);
            return;
        }
        // The lip in the plane, the face tested a hair nearer the camera so it stays on top of it.
        const Vector3 lowered = -up / height * element.raise;
        if (element.pressed) {
            add(lowered, element.color, 1.0f);
            return;
        }
        const Color lip(element.color.r * 0.6f, element.color.g * 0.6f, element.color.b * 0.6f,
                        element.color.a);
        add(lowered, lip, 1.0f);
        const float distance = glm::length((w[0] + w[2]) * 0.5f - camera);
        add(Vector3(0.0f), element.color, distance > 0.02f ? (distance - 0.01f) / distance : 1.0f);
    }

    void AddElement(const DrawList::Element& element) {
        const Rect& r = element.screenRect;
        if (element.kind == DrawList::Element::Kind::Image) {
            const float fill = element.fillAmount;
            if (element.worldSpace) {
                AddWorldImage(element);
                return;
            }
            if (element.raise > 0.0f) {
                // A button stands on a lip of its own colour, darker; pressed, it sits down on it.
                Rect lowered = r;
                lowered.y -= element.raise;
                if (element.pressed) {
                    AddScreenRect(lowered, fill, element.color, element.cornerRadius);
                    return;
                }
                const Color lip(element.color.r * 0.6f, element.color.g * 0.6f, element.color.b * 0.6f,
                                element.color.a);
                AddScreenRect(lowered, fill, lip, element.cornerRadius);
            }
            AddScreenRect(r, fill, element.color, element.cornerRadius);
            return;
        }
        // Texts: centred on their rect, at the glyph height asked for, over a soft shadow. A world-space
        // text is rasterised at a fixed size and scaled into the world.
        const int pixels =
            element.worldSpace ? 48 : std::clamp(static_cast<int>(std::lround(element.fontSize)), 6, 256);
        const TextTexture* text = Text(element.text, pixels);
        if (!text) return;
        const float unitsPerPixel = element.fontSize / static_cast<float>(pixels);
        const float halfWidth = 0.5f * static_cast<float>(text->width) * unitsPerPixel;
        const float halfHeight = 0.5f * static_cast<float>(text->height) * unitsPerPixel;
        Vector3 centre, across, up;
        if (element.worldSpace) {
            const auto& w = element.worldCorners;
            centre = (w[0] + w[2]) * 0.5f;
            across = w[1] - w[0], up = w[3] - w[0];
            const float acrossLength = glm::length(across), upLength = glm::length(up);
            // A rect of no size still tells the plane through the canvas; fall back to the camera's axes.
            across = acrossLength > 1e-6f ? across / acrossLength : cameraRight;
            up = upLength > 1e-6f ? up / upLength : cameraUp;
        } else {
            const Vector2 c = r.center();
            centre = Vector3(c.x, c.y, 0.0f);
            across = Vector3(1, 0, 0), up = Vector3(0, 1, 0);
        }
        const std::array<Vector2, 4> glyphUvs{Vector2(0, 1), Vector2(1, 1), Vector2(1, 0), Vector2(0, 0)};
        auto corners = [&](Vector3 at) {
            return std::array<Vector3, 4>{
                at - across * halfWidth - up * halfHeight, at + across * halfWidth - up * halfHeight,
                at + across * halfWidth + up * halfHeight, at - across * halfWidth + up * halfHeight};
        };
        const float shadowOffset = std::max(element.fontSize * 0.06f, element.worldSpace ? 0.0f : 1.0f);
        const Color shadow(0.0f, 0.0f, 0.0f, 0.45f * element.color.a);
        auto place = [&](Vector3 at) {
            std::array<Vector3, 4> quad = corners(at);
            if (!element.worldSpace) return quad;
            // Drawn where it is but tested as if a little nearer the camera: a label over a head stays
            // in front of what the character carries, one behind a house stays hidden by it.
            const float distance = glm::length(centre - camera);
            const float pull = distance > 1e-3f ? std::max(0.1f, (distance - textLead) / distance) : 1.0f;
            for (Vector3& corner : quad) corner = camera + (corner - camera) * pull;
            return quad;
        };
        AddQuad(place(centre + (across - up) * shadowOffset), glyphUvs, {}, text->texture, shadow,
                element.worldSpace);
        AddQuad(place(centre), glyphUvs, {}, text->texture, element.color, element.worldSpace);
    }
};

GlRenderer::GlRenderer(std::unique_ptr<State> s) : state(std::move(s)) {}
GlRenderer::~GlRenderer() = default;

std::unique_ptr<GlRenderer> GlRenderer::Create(const std::string& fontPath) {
    auto s = std::make_unique<State>();
    s->fontPath = fontPath;
    if (!TTF_WasInit() && TTF_Init() != 0) {
        Log::Error(std::string("Window: SDL_ttf did not start: ") + TTF_GetError());
        return nullptr;
    }
    if (!s->Font(32)) return nullptr;
    s->solidProgram = Link(solidVertexShader, solidFragmentShader);
    s->quadProgram = Link(quadVertexShader, quadFragmentShader);
    if (!s->solidProgram || !s->quadProgram) return nullptr;
    s->solidViewProjection = glGetUniformLocation(s->solidProgram, "viewProjection");
    s->solidLight = glGetUniformLocation(s->solidProgram, "lightDirection");
    s->quadTransform = glGetUniformLocation(s->quadProgram, "transform");
    s->quadColor = glGetUniformLocation(s->quadProgram, "color");
    s->quadHalfSize = glGetUniformLocation(s->quadProgram, "halfSize");
    s->quadRadius = glGetUniformLocation(s->quadProgram, "radius");

    glGenBuffers(1, &s->instanceBuffer);
    glGenVertexArrays(1, &s->quadVao);
    glGenBuffers(1, &s->quadBuffer);
    glBindVertexArray(s->quadVao);
    glBindBuffer(GL_ARRAY_BUFFER, s->quadBuffer);
    glBufferData(GL_ARRAY_BUFFER, sizeof(float) * 4 * quadFloats, nullptr, GL_DYNAMIC_DRAW);
    const auto stride = static_cast<GLsizei>(sizeof(float) * quadFloats);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, nullptr);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(sizeof(float) * 3));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(sizeof(float) * 5));

    const std::uint8_t white[4] = {255, 255, 255, 255};
    glGenTextures(1, &s->whiteTexture);
    glBindTexture(GL_TEXTURE_2D, s->whiteTexture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);

    auto upload = [](GpuMesh& gpu, PrimitiveGeometry geometry) {
        WindOutwards(geometry);
        gpu.Upload(geometry.vertices, geometry.normals, {}, geometry.triangles, false);
    };
    PrimitiveGeometry cube, sphere, capsule;
    BuildCube(cube);
    BuildRound(sphere, 0.0f);
    BuildRound(capsule, 0.5f);
    upload(s->cube, std::move(cube));
    upload(s->sphere, std::move(sphere));
    upload(s->capsule, std::move(capsule));
    return std::unique_ptr<GlRenderer>(new GlRenderer(std::move(s)));
}

void GlRenderer::Render(const DrawList& list, int width, int height) {
    State& s = *state;
    ++s.frame;
    glViewport(0, 0, width, height);
    glClearColor(list.clearColor.r, list.clearColor.g, list.clearColor.b, 1.0f);
    glClearDepth(1.0);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    // Screen y is up, so a front face (clockwise seen from the front) stays clockwise on the screen.
    glFrontFace(GL_CW);
    glCullFace(GL_BACK);
    glDisable(GL_CULL_FACE);

    const glm::mat4 viewProjection = list.projection * list.view;
    if (list.hasCamera) {
        glEnable(GL_DEPTH_TEST);
        glDepthFunc(GL_LEQUAL);
        glUseProgram(s.solidProgram);
        glVertexAttrib4f(8, 1.0f, 1.0f, 1.0f, 1.0f);  // the colour of meshes without colours
        glUniformMatrix4fv(s.solidViewProjection, 1, GL_FALSE, &viewProjection[0][0]);
        s.camera = list.cameraPosition;
        // The view keeps the camera's axes: its rows are the camera's right and up in the world.
        s.cameraRight = glm::normalize(Vector3(list.view[0][0], list.view[1][0], list.view[2][0]));
        s.cameraUp = glm::normalize(Vector3(list.view[0][1], list.view[1][1], list.view[2][1]));
        // From high over the dig sites, the side the game camera looks from: what it sees is in the light.
        const Vector3 light = glm::normalize(Vector3(0.35f, -1.0f, -0.55f));
        glUniform3f(s.solidLight, light.x, light.y, light.z);
        s.DrawSolids(list.solids);
    }

    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glUseProgram(s.quadProgram);
    glActiveTexture(GL_TEXTURE0);
    glDepthMask(GL_FALSE);
    // Screen pixels, origin bottom left, as the interface lays out.
    glm::mat4 overlay(1.0f);
    overlay[0][0] = 2.0f / static_cast<float>(std::max(width, 1));
    overlay[1][1] = 2.0f / static_cast<float>(std::max(height, 1));
    overlay[3][0] = -1.0f;
    overlay[3][1] = -1.0f;
    for (const DrawList::Element& element : list.elements) {
        if (element.worldSpace && !list.hasCamera) continue;
        s.AddElement(element);
    }
    s.DrawQuads(viewProjection, overlay);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);

    // Views of cameras of their own (previews), each in its rect over the interface.
    for (const DrawList::View& view : list.views) {
        const GLint x = static_cast<GLint>(view.screenRect.x);
        const GLint y = static_cast<GLint>(view.screenRect.y);
        const GLsizei w = static_cast<GLsizei>(view.screenRect.width);
        const GLsizei h = static_cast<GLsizei>(view.screenRect.height);
        glEnable(GL_SCISSOR_TEST);
        glScissor(x, y, w, h);
        glViewport(x, y, w, h);
        glClearColor(view.clearColor.r, view.clearColor.g, view.clearColor.b, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glEnable(GL_DEPTH_TEST);
        glDepthFunc(GL_LEQUAL);
        glUseProgram(s.solidProgram);
        glVertexAttrib4f(8, 1.0f, 1.0f, 1.0f, 1.0f);
        const glm::mat4 viewViewProjection = view.projection * view.view;
        glUniformMatrix4fv(s.solidViewProjection, 1, GL_FALSE, &viewViewProjection[0][0]);
        s.camera = view.cameraPosition;
        s.DrawSolids(view.solids);
        glDisable(GL_DEPTH_TEST);
        glDisable(GL_SCISSOR_TEST);
        glViewport(0, 0, width, height);
    }
    glBindVertexArray(0);
    s.DropStaleTexts();
    if (s.frame % 60 == 0) s.DropDeadMeshes();
}
