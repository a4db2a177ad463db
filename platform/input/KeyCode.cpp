/*
 * Turns a key name, in any letter case, into a KeyCode. Single characters are tried first, then f1
 * to f12, then a table of longer names; whatever matches none of them gives KeyCode::None.
 */
#include "platform/input/KeyCode.h"

#include <cctype>
#include <string>

KeyCode KeyCodeFromName(std::string_view name) {
    std::string key;
    key.reserve(name.size());
    for (char c : name) key.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
    if (key.size() == 1) {
        const char c = key[0];
        // The cast works only while letter and digit enumerators equal their lowercase character
        // codes.
        if ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) return static_cast<KeyCode>(c);
        if (c == ' ') return KeyCode::Space;
        return KeyCode::None;
    }
    if (key.size() >= 2 && key.size() <= 3 && key[0] == 'f') {
        const std::string digits = key.substr(1);
        // At most two digits get here, so with this check std::stoi cannot throw.
        if (digits.find_first_not_of("0123456789") == std::string::npos) {
            const int number = std::stoi(digits);
            if (number >= 1 && number <= 12) {
                // Needs F1 to F12 to be consecutive: f5 gives F1 + 4.
                return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + number - 1);
            }
        }
        return KeyCode::None;
    }
    struct Named {
        std::string_view name;
        KeyCode key;
    };
    static constexpr Named named[] = {
        {"space", KeyCode::Space},
        {"escape", KeyCode::Escape},
        {"return", KeyCode::Return},
        {"enter", KeyCode::Return},
        {"tab", KeyCode::Tab},
        {"backspace", KeyCode::Backspace},
        {"up", KeyCode::UpArrow},
        {"down", KeyCode::DownArrow},
        {"left", KeyCode::LeftArrow},
        {"right", KeyCode::RightArrow},
        {"left shift", KeyCode::LeftShift},
        {"left ctrl", KeyCode::LeftControl},
    };
    for (const Named& entry : named) {
        if (entry.name == key) return entry.key;
    }
    return KeyCode::None;
}
