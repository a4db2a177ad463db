#pragma once
#include <string>

#include <nlohmann/json.hpp>

#include "game/sdk/hub/QuarnRegistry.h"

// The JSON form of a QuarnDictionary, as the back end receives an event's data and as the SDK's log
// lines show a map: members in insertion order, texts as strings, float and double values as numbers
// with a fraction (a float 3 is 3.0; a float is written by its own shortest digits, so 0.1f is 0.1),
// integers as integers, flags as true and false, nested maps and parsed JSON as nested JSON, a missing
// value (or one of a type not listed in QuarnDictionary) as null.
nlohmann::ordered_json QuarnDictionaryJson(const QuarnDictionary& dictionary);
std::string QuarnDictionaryText(const QuarnDictionary& dictionary);

// A float widened to the double with the same shortest decimal digits (0.1f -> 0.1, not 0.100000001...).
double QuarnFloatAsDouble(float value);
// A float as the log lines show it: shortest digits, "NaN", "Infinity", "-Infinity".
std::string QuarnFloatText(float value);
