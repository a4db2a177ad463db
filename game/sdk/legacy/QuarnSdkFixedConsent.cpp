/*
 * Answers consent questions from a map and lets a settings section change it in two steps,
 * checking first and applying later.
 */
#include "game/sdk/legacy/QuarnSdkFixedConsent.h"

#include <stdexcept>

bool QuarnSdkFixedConsent::GetConsent(const std::string& dpsTemplateIdOrName) const {
    if (!answersKnown) return false;
    // find leaves the map unchanged, and an identifier without an entry counts as not consented.
    const auto consent = consents.find(dpsTemplateIdOrName);
    return consent != consents.end() && consent->second;
}

std::function<void()> QuarnSdkFixedConsent::ReadSettings(const nlohmann::json& section) {
    std::map<std::string, bool> read;
    if (section.contains("consents")) {
        const nlohmann::json& entries = section.at("consents");
        if (!entries.is_object()) throw std::runtime_error("'sdkConsent.consents' is not an object");
        for (const auto& [identifier, value] : entries.items()) {
            if (!value.is_boolean())
                throw std::runtime_error("'sdkConsent.consents." + identifier + "' is not true or false");
            read[identifier] = value.get<bool>();
        }
    }
    // The entries are captured by copy, but this is a bare pointer: the object must outlive the
    // returned function. Nothing changes until it is called, so a section with one bad entry
    // changes nothing.
    return [this, read] {
        for (const auto& [identifier, consent] : read) consents[identifier] = consent;
    };
}
