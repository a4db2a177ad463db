/*
 * Stores templates by name in the World. Find logs a miss while Contains stays silent, so Contains
 * suits names that may be absent.
 */
#include "platform/engine/TemplateRegistry.h"

#include <string>

#include "platform/engine/World.h"
#include "platform/log/Log.h"

void TemplateRegistry::Register(Template entry) {
    auto& templates = World::Get().templates;
    // The key is a separate copy because entry, with its name, is moved into the map.
    std::string key = entry.name;
    templates.insert_or_assign(std::move(key), std::move(entry));
}

const Template* TemplateRegistry::Find(std::string_view name) {
    auto& templates = World::Get().templates;
    auto it = templates.find(name);
    if (it == templates.end()) {
        Log::Error("No template named '" + std::string(name) + "'");
        return nullptr;
    }
    return &it->second;
}

bool TemplateRegistry::Contains(std::string_view name) {
    auto& templates = World::Get().templates;
    return templates.find(name) != templates.end();
}
