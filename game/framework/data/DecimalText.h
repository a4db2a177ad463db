#pragma once
#include <charconv>
#include <string>

// The shortest decimal text that reads back as the same float: 60 gives "60", 2.5 gives "2.5". For log
// lines and texts shown to the player; never locale-dependent.
inline std::string ShortestDecimalText(float value) {
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}
