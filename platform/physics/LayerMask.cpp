/*
 * Keeps one process-wide table of 32 layer names and translates between names, layer numbers and
 * bit masks. The table is built on first use, and a later SetLayerName affects lookups from then
 * on, not masks already computed.
 */
#include "platform/physics/LayerMask.h"

#include <array>

#include "platform/log/Log.h"

namespace {

std::array<std::string, 32>& Names() {
    static std::array<std::string, 32> names = [] {
        std::array<std::string, 32> initial;
        initial[0] = "Default";
        initial[6] = "Ground";
        return initial;
    }();
    return names;
}

}  // namespace

int LayerMask::NameToLayer(std::string_view name) {
    // Unnamed layers hold empty strings, so without this check an empty name would match the first
    // of them.
    if (name.empty()) return -1;
    const auto& names = Names();
    for (int layer = 0; layer < 32; ++layer) {
        // If two layers share a name, the lowest number wins.
        if (names[layer] == name) return layer;
    }
    return -1;
}

std::string LayerMask::LayerToName(int layer) {
    if (layer < 0 || layer > 31) return {};
    return Names()[layer];
}

int LayerMask::GetMask(std::initializer_list<std::string_view> names) {
    int mask = 0;
    for (std::string_view name : names) {
        const int layer = NameToLayer(name);
        if (layer < 0) {
            Log::Warning("LayerMask::GetMask: no layer is named '" + std::string(name) + "'; it is left out");
            continue;
        }
        // "Default" and "Ground" give 1 | 64 = 65. Layer 31 sets the sign bit, so a valid mask can
        // be negative.
        mask |= 1 << layer;
    }
    return mask;
}

void LayerMask::SetLayerName(int layer, std::string name) {
    if (layer < 0 || layer > 31) {
        Log::Error("LayerMask::SetLayerName(" + std::to_string(layer) + ") ignored: layers are 0 to 31");
        return;
    }
    Names()[layer] = std::move(name);
}
