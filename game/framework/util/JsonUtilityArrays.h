#pragma once
#include <exception>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/log/Log.h"

// Arrays as JSON text of the form {"Items":[...]}, the one shape plain-record readers take for a list.
// T needs nlohmann-json's to_json / from_json.
template <class T>
class JsonUtilityArrays {
public:
    JsonUtilityArrays() = delete;

    // Compact text, or indented by four spaces with prettyPrint.
    static std::string ToJson(const std::vector<T>& array, bool prettyPrint = false) {
        nlohmann::json wrapper;
        wrapper["Items"] = array;
        return prettyPrint ? wrapper.dump(4) : wrapper.dump();
    }

    // The items of such a text. A text that is not a JSON object, or whose items do not read as T, is
    // logged and gives an empty list; an object without "Items" gives an empty list.
    static std::vector<T> FromJson(std::string_view json) {
        try {
            const nlohmann::json wrapper = nlohmann::json::parse(json);
            if (!wrapper.is_object()) throw std::invalid_argument("the text is not a JSON object");
            if (!wrapper.contains("Items") || wrapper["Items"].is_null()) return {};
            return wrapper["Items"].template get<std::vector<T>>();
        } catch (const std::exception& error) {
            Log::Error(std::string("JsonUtilityArrays: the text could not be read as a list of items: ") +
                       error.what());
            return {};
        }
    }
};
