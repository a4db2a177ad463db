#pragma once
#include <string>

// The authored description of one power-up.
struct PowerUpData {
    std::string name;
    std::string description;  // may hold "{duration}"
    std::string icon;         // sprite name
    float duration = 0.0f;    // seconds
    bool isFreeForFirstUsage = false;
    std::string powerUpTemplate;  // name of the power-up's object template (TemplateRegistry)

    // With a positive duration, the description with every "{duration}" replaced by the duration in its
    // shortest decimal form and " SEC." (60 gives "60 SEC."); otherwise the description as it is.
    std::string GetDescription() const;
};
