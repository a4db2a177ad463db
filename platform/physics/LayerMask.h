#pragma once
#include <initializer_list>
#include <string>
#include <string_view>

// A set of physics layers as bits (layer n is bit 1 << n). Layers are the GameObject's layer (0..31).
// Named layers: "Default" 0 and "Ground" 6; content names the others with SetLayerName.
struct LayerMask {
    int value = 0;

    constexpr LayerMask() = default;
    constexpr LayerMask(int bits) : value(bits) {}
    constexpr operator int() const { return value; }

    // The layer with that name, or -1.
    static int NameToLayer(std::string_view name);
    // The layer's name, or "" for an unnamed or out-of-range layer.
    static std::string LayerToName(int layer);
    // The mask of the named layers; unknown names are logged and left out.
    static int GetMask(std::initializer_list<std::string_view> names);
    // Names a layer for the whole process (project settings, set by content at start-up).
    static void SetLayerName(int layer, std::string name);
};
