#pragma once
#include <vector>

#include "platform/engine/Ref.h"

class LineRenderer;
class MeshFilter;

// What a renderer may draw: the mesh filters and the line renderers of the running Engine that are on
// active objects (and enabled, for lines), in the order they became so (an engine service). Headless
// nobody reads it.
class RenderRegistry {
public:
    static RenderRegistry& Current();  // needs a live Engine
    static RenderRegistry* Find();     // nullptr without an Engine or before the first filter

    // Live entries only; dead ones are dropped on the way.
    std::vector<MeshFilter*> meshFilters();

    void Add(MeshFilter& filter);
    void Remove(const MeshFilter& filter);

    std::vector<LineRenderer*> lineRenderers();
    void Add(LineRenderer& line);
    void Remove(const LineRenderer& line);

private:
    std::vector<Ref<MeshFilter>> filters;
    std::vector<Ref<LineRenderer>> lines;
};
