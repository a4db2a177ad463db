/*
 * Tracks drawable mesh filters and lines as weak entries in two lists owned by an Engine service.
 * Components add and remove themselves, and readers get a fresh vector of plain pointers. Adding
 * does not look for duplicates, so each Add puts in another entry.
 */
#include "platform/render/RenderRegistry.h"

#include <algorithm>

#include "platform/engine/Engine.h"
#include "platform/mesh/MeshFilter.h"
#include "platform/render/LineRenderer.h"

RenderRegistry& RenderRegistry::Current() {
    return Engine::Current().Service<RenderRegistry>();
}

RenderRegistry* RenderRegistry::Find() {
    return Engine::Exists() ? Engine::Current().FindService<RenderRegistry>() : nullptr;
}

std::vector<MeshFilter*> RenderRegistry::meshFilters() {
    // Dead entries go first, so no pointer handed out below is null.
    std::erase_if(filters, [](const Ref<MeshFilter>& filter) { return !filter; });
    std::vector<MeshFilter*> live;
    live.reserve(filters.size());
    for (const Ref<MeshFilter>& filter : filters) live.push_back(filter.Get());
    return live;
}

void RenderRegistry::Add(MeshFilter& filter) {
    filters.push_back(Ref<MeshFilter>(filter));
}

void RenderRegistry::Remove(const MeshFilter& filter) {
    // Removes every entry for this filter, and dead ones too; an unregistered filter is no error.
    std::erase_if(filters,
                  [&filter](const Ref<MeshFilter>& entry) { return !entry || entry.Get() == &filter; });
}

std::vector<LineRenderer*> RenderRegistry::lineRenderers() {
    std::erase_if(lines, [](const Ref<LineRenderer>& line) { return !line; });
    std::vector<LineRenderer*> live;
    live.reserve(lines.size());
    for (const Ref<LineRenderer>& line : lines) live.push_back(line.Get());
    return live;
}

void RenderRegistry::Add(LineRenderer& line) {
    lines.push_back(Ref<LineRenderer>(line));
}

void RenderRegistry::Remove(const LineRenderer& line) {
    std::erase_if(lines, [&line](const Ref<LineRenderer>& entry) { return !entry || entry.Get() == &line; });
}
