#pragma once
#include <map>
#include <string>

// A material as the game sees it headless: its asset name and the float properties its shader declares.
// Values, not engine objects: a renderer holds its own copy.
struct Material {
    std::string name;
    std::map<std::string, float> floats;  // the shader's float properties and their values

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
