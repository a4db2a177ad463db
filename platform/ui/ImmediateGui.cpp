/*
 * Holds the running Engine's panels as Refs, so one destroyed without leaving becomes an empty
 * entry that Current skips and Add and Remove sweep out. DrawAll loops over a snapshot, so OnGUI
 * may add or remove panels without upsetting it.
 */
#include "platform/ui/ImmediateGui.h"

#include <algorithm>

#include "platform/engine/Engine.h"

namespace {

struct PanelList {
    std::vector<Ref<IImmediateGuiPanel>> panels;
};

}  // namespace

void ImmediateGuiPanels::Add(IImmediateGuiPanel& panel) {
    auto& list = Engine::Current().Service<PanelList>().panels;
    std::erase_if(list, [](const Ref<IImmediateGuiPanel>& entry) { return !entry; });
    // Adding a registered panel again keeps its first place in the order.
    for (const auto& entry : list)
        if (entry.Get() == &panel) return;
    list.emplace_back(&panel);
}

void ImmediateGuiPanels::Remove(IImmediateGuiPanel& panel) {
    if (!Engine::Exists()) return;
    if (PanelList* list = Engine::Current().FindService<PanelList>())
        std::erase_if(list->panels, [&panel](const Ref<IImmediateGuiPanel>& entry) { return entry.Get() == &panel || !entry; });
}

std::vector<IImmediateGuiPanel*> ImmediateGuiPanels::Current() {
    if (!Engine::Exists()) return {};
    std::vector<IImmediateGuiPanel*> live;
    if (const PanelList* list = Engine::Current().FindService<PanelList>())
        for (const auto& entry : list->panels)
            if (IImmediateGuiPanel* panel = entry.Get()) live.push_back(panel);
    return live;
}

void ImmediateGuiPanels::DrawAll(ImmediateGui& gui) {
    // A panel added during the pass is not in this snapshot and waits for the next one.
    for (IImmediateGuiPanel* panel : Current()) {
        // A panel may leave while another draws: draw only those still registered.
        const auto now = Current();
        // Only addresses are compared, so a panel destroyed earlier in the pass is not
        // dereferenced.
        if (std::find(now.begin(), now.end(), panel) != now.end()) panel->OnGUI(gui);
    }
}
