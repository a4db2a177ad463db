#pragma once
#include <map>
#include <optional>
#include <string>
#include <utility>

#include "platform/math/Color.h"

// A material as the game sees it: its asset name, its base colour (alpha included) and the float
// properties its shader declares. Values, not engine objects: a renderer holds its own copy. The window
// draws it as a flat, lit colour; headless nothing reads the colour but the game.
struct Material {
    // A window darkens a mesh whose material declares this by that share of its colour per metre below
    // the mesh's own y = 0: a diggable ground's top, so dug holes show their depth.
    static constexpr const char* depthShadeProperty = "DepthShade";

    std::string name;
    std::map<std::string, float> floats;  // the shader's float properties and their values

    Material() = default;
    Material(std::string name, std::map<std::string, float> floats = {})
        : name(std::move(name)), floats(std::move(floats)) {}
    Material(std::string name, std::map<std::string, float> floats, Color color)
        : name(std::move(name)), floats(std::move(floats)), baseColor(color) {}

    // Opaque white until a colour is given; alpha below 1 is drawn blended.
    Color color() const { return baseColor.value_or(Color::White()); }
    void SetColor(Color value) { baseColor = value; }
    // Whether content or game code gave a colour (a window shows an uncoloured material in a
    // placeholder colour of its name, so art-less content stays readable).
    bool hasColor() const { return baseColor.has_value(); }
    float alpha() const { return color().a; }
    void SetAlpha(float value) {
        Color changed = color();
        changed.a = value;
        baseColor = changed;
    }

    bool HasFloat(const std::string& property) const { return floats.count(property) != 0; }
    float GetFloat(const std::string& property) const {
        const auto found = floats.find(property);
        return found == floats.end() ? 0.0f : found->second;
    }
    // Like a real shader, a property the material does not declare is not added.
    void SetFloat(const std::string& property, float value) {
        const auto found = floats.find(property);
        if (found != floats.end()) found->second = value;
    }

    bool operator==(const Material&) const = default;

private:
    std::optional<Color> baseColor;
};

// The material assets by name for the running Engine (an engine service; content registers them).
class MaterialLibrary {
public:
    static MaterialLibrary& Current();  // the running Engine's library

    void Register(Material material) { materials[material.name] = std::move(material); }
    // The registered material, or a bare one of that name (no properties) for an unknown name.
    Material Find(const std::string& name) const {
        const auto found = materials.find(name);
        return found == materials.end() ? Material{name, {}} : found->second;
    }

private:
    std::map<std::string, Material> materials;
};
