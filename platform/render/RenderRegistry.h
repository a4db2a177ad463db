#pragma once
#include <vector>

#include "platform/engine/Ref.h"

class MeshFilter;

// What a renderer may draw: the mesh filters of the running Engine that are on active objects, in the
// order they became so (an engine service). Headless nobody reads it.
class RenderRegistry {
public:
    static RenderRegistry& Current();  // needs a live Engine
    static RenderRegistry* Find();     // nullptr without an Engine or before the first filter

    // Live entries only; dead ones are dropped on the way.
    std::vector<MeshFilter*> meshFilters();

    void Add(MeshFilter& filter);
    void Remove(const MeshFilter& filter);

private:
    std::vector<Ref<MeshFilter>> filters;
};
