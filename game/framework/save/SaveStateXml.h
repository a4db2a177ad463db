#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "game/framework/save/SaveState.h"

// The stored text form of SaveState: an XML document declared version 1.0, encoding utf-16 (the bytes
// are UTF-8 all the same), indented by two spaces, root SaveState with the xsi and xsd namespaces, one
// element per field in field order. Absent values are left out, empty lists are empty elements, list
// items are named after their type, enums are written by member name, booleans as true/false, floats in
// their shortest round-trip form, derived building records and generic values carry xsi:type.
class SaveStateXml {
public:
    SaveStateXml() = delete;

    // Linear in the size of the record. Never writes a text Read refuses: a string that is not UTF-8 or
    // holds characters XML 1.0 does not allow is written with each such character (or stray byte) as
    // U+FFFD, with a warning naming the element.
    static std::string Write(const SaveState& state);

    // Starts from a default-constructed record and overwrites each field the text holds. An element whose
    // text is not a valid number, flag or member name, or whose xsi:type is unknown, is skipped with a
    // warning naming the element and its text; the rest is read, and skippedParts (when given) receives
    // how many were skipped. No value (with an error line) when the text is not XML, holds a character or
    // a character reference XML 1.0 does not allow (&#0;, &#xD800;, U+FFFE), or its root is not SaveState.
    static std::optional<SaveState> Read(std::string_view text, int* skippedParts = nullptr);
};
