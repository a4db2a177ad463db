/*
 * Searches the component's child texts by the name of their font material, collecting and logging
 * the matches in one pass without altering any of them.
 */
#include "game/services/debug/ChangeTextMaterial.h"
#ifdef DIGSITE_DEVELOPER_BUILD

#include <string>

#include "platform/engine/GameObject.h"
#include "platform/log/Log.h"
#include "platform/ui/Text.h"

std::vector<Text*> ChangeTextMaterial::StartChange() {
    Log::Info("Started");
    std::vector<Text*> found;
    for (Text* text : gameObject().GetComponentsInChildren<Text>(true)) {
        const std::string& material = text->fontMaterial;
        // A match needs "ExtraBold" in the name and no "Underlay"; both searches are
        // case-sensitive.
        if (material.find("ExtraBold") == std::string::npos || material.find("Underlay") != std::string::npos)
            continue;
        Log::Info("Me " + material);
        found.push_back(text);
    }
    return found;
}

#endif
